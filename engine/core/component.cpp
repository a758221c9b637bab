#include "engine/core/component.h"

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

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
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (enabled && !enableCalled_) {
    enableCalled_ = true;
    Guard(TypeName() + ".OnEnable", [&] { OnEnable(); });
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    Guard(TypeName() + ".OnDisable", [&] { OnDisable(); });
  }
}

std::string Component::TypeName() const {
  return ComponentRegistry::NameOf(*this);
}

}  // namespace engine
