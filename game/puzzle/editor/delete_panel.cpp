/*
 * Deletes the level object under a press. The press becomes a ray from the main camera, the first
 * suitable hit in the order RaycastAll returns them is picked, and GameEditor2 does the deletion.
 */
#include "game/puzzle/editor/delete_panel.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_event_data.h"
#include "game/puzzle/editor/game_editor2.h"
#include "game/puzzle/play/obj_items.h"

ENGINE_REGISTER_COMPONENT(DeletePanel);

ObjItems* DeletePanel::PickAt(const engine::Vector2& screenPoint) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const int layer = engine::LayerMask::NameToLayer("Default");
  for (const auto& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(screenPoint))) {
    if (!hit.collider) continue;
    engine::GameObject& object = hit.collider->gameObject();
    if (object.layer() != layer) continue;
    // ObjItems must sit on the collider's own object; a hit without it is passed over and the
    // search goes on.
    if (auto* item = object.GetComponent<ObjItems>()) return item;
  }
  return nullptr;
}

void DeletePanel::OnPointerDown(engine::PointerEventData& e) {
  // Cleared first, so a press that hits nothing does not keep the previous pick.
  curSeleteObjItems = nullptr;
  ObjItems* picked = PickAt(e.position);
  if (!picked) return;
  curSeleteObjItems = picked;
  if (GameEditor2::Instance) GameEditor2::Instance->DeleteObj(picked);
}
