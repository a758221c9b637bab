#include "engine/ui/graphic_raycaster.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_roles.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(GraphicRaycaster);

GraphicRaycaster* GraphicRaycaster::For(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parentObject()) {
    bool isCanvas = false;
    for (auto& c : o->components()) isCanvas |= (UIRolesOf(*c) & kRoleCanvas) != 0;
    if (!isCanvas) continue;
    if (auto* r = o->GetComponent<GraphicRaycaster>()) return r;
  }
  return nullptr;
}

}  // namespace engine
