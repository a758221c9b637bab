// SCREEN.FIELD paths ("UISignIn.btnClaim"): the object a screen's declared field refers to,
// read from the screen's template, so that scripts do not depend on its object names. A field
// that the screen finds by itself (not written in the template) falls back to the first
// object of that name below the screen.
#include <nlohmann/json.hpp>

#include "app/driver/driver.h"
#include "app/driver/inspect.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace driver {
namespace {

engine::Transform* FindByName(engine::Transform& under, const std::string& name) {
  for (engine::Transform* child : under.children()) {
    if (child->gameObject().name() == name) return child;
    if (engine::Transform* deeper = FindByName(*child, name)) return deeper;
  }
  return nullptr;
}

// The path of `field` of the screen component in the screen's template, if written there.
std::optional<std::string> TemplatePath(const std::string& screen, const std::string& field) {
  auto text = engine::Resources::LoadText("Prefabs/UI/" + screen);
  if (!text) return std::nullopt;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.contains("components")) return std::nullopt;
  for (const auto& component : doc["components"])
    if (component.value("type", "") == screen && component.contains(field) && component[field].is_string())
      return component[field].get<std::string>();
  return std::nullopt;
}

engine::GameObject* FieldObject(const std::string& first) {
  const size_t dot = first.find('.');
  if (dot == std::string::npos) return nullptr;
  const std::string screen = first.substr(0, dot), field = first.substr(dot + 1);
  engine::GameObject* root = nullptr;
  try {
    root = &FindObject(screen);
  } catch (const CommandError&) {
    return nullptr;
  }
  if (auto path = TemplatePath(screen, field)) {
    if (path->empty()) return root;
    engine::Transform* t = root->transform().Find(*path);
    return t ? &t->gameObject() : nullptr;
  }
  engine::Transform* t = FindByName(root->transform(), field);
  return t ? &t->gameObject() : nullptr;
}

const bool registered = [] {
  RegisterPathRoot(FieldObject);
  return true;
}();

}  // namespace
}  // namespace driver
