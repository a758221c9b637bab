/*
 * Links a component to its owning object and handles its enabled switch and printable type name.
 * SetEnabled shares awoken_ and enableCalled_ with the engine's activation code, so OnEnable and
 * OnDisable alternate whichever side triggers them.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"

namespace engine {

GameObject& Component::gameObject() const {
  if (!owner_ || !IsAlive()) throw NullReferenceError("component is not attached to a live object");
  return *owner_;
}

Transform& Component::transform() const {
  return gameObject().transform();
}

const std::string& Component::name() const {
  return gameObject().name();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  HierarchyVersion::Bump();
  // On an inactive object, or before Awake, only the flag changes; activation reads it later and
  // calls OnEnable then.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (enabled && !enableCalled_) {
    // Raised before the hook runs, so a nested SetEnabled sees the new state.
    enableCalled_ = true;
    Guard([this] { return TypeName() + ".OnEnable"; }, [&] { OnEnable(); });
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    Guard([this] { return TypeName() + ".OnDisable"; }, [&] { OnDisable(); });
  }
}

std::string Component::TypeName() const {
  // The class's own name, without its namespaces: the name it registers under too
  // (ENGINE_REGISTER_COMPONENT takes the class's name as written).
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // For "engine::List<game::Item>" the cut lands at 8, giving "List<game::Item>"; the "::" at
  // depth 1 is ignored.
  std::size_t depth = 0, cut = 0;  // the last "::" outside template arguments
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>' && depth > 0) --depth;
    if (depth == 0 && name.compare(i, 2, "::") == 0) cut = i + 2;
  }
  return name.substr(cut);
}

}  // namespace engine
