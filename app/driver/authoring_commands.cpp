// author: a component's settings changed by hand, as the scene's author changes them, after
// which the component checks them (authoring components act on their switches then). This is
// how the developer scenes' authoring aids are run from a script.
#include <nlohmann/json.hpp>

#include "app/driver/driver.h"
#include "app/driver/inspect.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/net/outside_json.h"

namespace driver {
namespace {

engine::Component& ComponentOf(engine::GameObject& object, const engine::ComponentRegistry::Entry& entry,
                               const std::string& path) {
  for (auto& owned : object.components()) {
    if (!owned) continue;
    engine::Component& component = *owned;
    if (std::type_index(typeid(component)) == entry.type) return component;
  }
  throw CommandError(path + " has no " + entry.name);
}

// "row=2", "name=\"Cell\"", "isStartChange=true": a value is JSON, or else the text itself.
nlohmann::json Settings(const Args& a) {
  nlohmann::json settings = nlohmann::json::object();
  for (std::size_t i = 2; i < a.size(); ++i) {
    const std::size_t eq = a[i].find('=');
    if (eq == 0 || eq == std::string::npos) throw CommandError("not FIELD=VALUE: " + a[i]);
    const std::string value = a[i].substr(eq + 1);
    // A script is outside input: a value nested past the limit is refused, not built (reading
    // it into the component would recurse once a level and overflow the stack).
    engine::OutsideJson<> parsed = engine::ParseOutsideJson(value);
    if (parsed.error.starts_with("nested deeper"))
      throw CommandError(a[i].substr(0, eq) + ": " + parsed.error);
    settings[a[i].substr(0, eq)] = parsed.ok() ? std::move(parsed.value) : nlohmann::json(value);
  }
  return settings;
}

void Author(Driver& d, const Args& a) {
  engine::GameObject& object = FindObject(a[0]);
  const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(a[1]);
  if (!entry) throw CommandError("no component type " + a[1]);
  engine::Component& component = ComponentOf(object, *entry, a[0]);
  if (!entry->validate) throw CommandError(a[1] + " does not check its settings");
  engine::ReadContext context("author " + a[0], &object);
  context.SetSceneMode(true);
  try {
    entry->read(component, Settings(a), context);
    context.RunDeferred();
  } catch (const engine::AssetError& e) {
    throw CommandError(e.what());
  }
  entry->validate(component);
  d.Frames(1);
}

const bool registered = RegisterCommands({
    {"author", "PATH COMPONENT [FIELD=VALUE…]",
     "changes settings of the COMPONENT at PATH as its author would, then lets it check them", 2, kAnyCount,
     Author},
});

}  // namespace
}  // namespace driver
