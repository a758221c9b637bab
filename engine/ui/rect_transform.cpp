#include "engine/ui/rect_transform.h"

#include "engine/assets/component_registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform);

GameObject* CreateUIObject(const std::string& name, Transform* parent) {
  return GameObject::CreateWith(name, std::make_unique<RectTransform>(), parent);
}

}  // namespace engine
