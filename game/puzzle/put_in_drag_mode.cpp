// Drag mode: grab a food, drag it over the box, and it snaps into a free green target of the
// same food below it; a food from a dish dropped anywhere else goes back to its dish.
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/euler.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/check_point_manager.h"
#include "game/puzzle/dish_items.h"
#include "game/puzzle/level_host.h"
#include "game/puzzle/obj_items.h"
#include "game/puzzle/put_in_mode_drag_panel.h"

namespace {

using engine::Vector3;

}  // namespace

// Clears the old grab before casting, so a press that hits no loose food leaves Follow and Release
// with nothing to act on.
void PutInModeDragPanel::Grab(const engine::Vector2& screenPoint) {
  curSeleteObjItems = nullptr;
  isPutIn_dragMode = false;
  const int defaultLayer = defaultLayer_;
  const int mask = engine::LayerMask::Of(defaultLayer);
  for (const auto& hit :
       engine::Physics::RaycastAll(PointerRay(screenPoint), engine::Physics::Infinity, mask)) {
    if (!hit.collider) continue;
    engine::GameObject& object = hit.collider->gameObject();
    if (object.layer() != defaultLayer) continue;
    auto* item = object.GetComponent<ObjItems>();
    // Boxes, dishes, targets and placed foods are passed over rather than ending the search, so a
    // loose food further along the ray can still be grabbed.
    if (!item || item->kind() != itemType::food || item->isPutIn) continue;
    curSeleteObjItems = item;
    break;
  }
  ObjItems* food = curSeleteObjItems.get();
  // A permanent food stays selected but gets no marker, because Follow and Release both refuse to
  // move it.
  if (food && !food->data.ispermanent) ShowMarkerOn(*food);
}

// The marker is made on the first grab and reused after that. If its prefab is missing, the error
// is logged and the food can still be dragged.
void PutInModeDragPanel::ShowMarkerOn(ObjItems& food) {
  if (!dragMoveTips) {
    auto prefab = engine::Resources::LoadPrefab(kMarkerPath);
    if (!prefab) {
      engine::Log::Error(std::string("grab marker model \"") + kMarkerPath + "\" does not exist");
      return;
    }
    dragMoveTips = prefab->Instantiate(&food.transform());
  }
  engine::Transform& marker = dragMoveTips->transform();
  // The whole local pose is set again on each grab, since HideMarker moves the marker to another
  // parent and resets only its rotation.
  marker.SetParent(&food.transform(), false);
  marker.SetLocalPosition({0, 0, 0});
  marker.SetLocalEulerAngles({0, 0, 0});
  marker.SetLocalScale({4, 4, 4});
  dragMoveTips->SetActive(true);
}

// The marker rests under the level area, hidden, so that it never goes with a placed food.
void PutInModeDragPanel::HideMarker() {
  if (!dragMoveTips) return;
  // Without a level area the marker keeps its present parent but is still hidden.
  if (engine::Transform* area = LevelHost::Active().LevelArea())
    dragMoveTips->transform().SetParent(area, true);
  dragMoveTips->transform().SetLocalEulerAngles({0, 0, 0});
  dragMoveTips->SetActive(false);
}

void PutInModeDragPanel::Follow(const engine::Vector2& screenPoint) {
  ObjItems* food = curSeleteObjItems.get();
  // Once the food has snapped, later drag steps of the same press must not pull it off its target.
  if (isPutIn_dragMode || !food || food->data.ispermanent) return;
  engine::Camera* camera = Eye();
  if (!camera) return;
  engine::Transform& t = food->transform();
  // Unprojecting the pointer needs a depth, so the food's own is used: a food 10 units in front of
  // the camera is placed under the pointer at 10 units again.
  const float depth = camera->WorldToScreenPoint(t.position()).z;
  const Vector3 p = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
  t.SetPosition({p.x, 0, p.z});
  const Vector3 local = t.localPosition();
  // The ride height is set in the parent's space, after the world position has given x and z.
  // SnapTest must come after this, as its downward ray starts at the food's final position.
  t.SetLocalPosition({local.x, IsEyeFood(food->data.index) ? -2.0f : 1.0f, local.z + 0.5f});
  SnapTest();
}

void PutInModeDragPanel::SnapTest() {
  ObjItems* box = DataMgr::curSeleteBox_Click.get();
  ObjItems* food = curSeleteObjItems.get();
  if (!box || !food) return;
  const int defaultLayer = defaultLayer_;
  ObjItems* target = nullptr;
  const int mask = engine::LayerMask::Of(defaultLayer);
  for (const auto& hit :
       engine::Physics::RaycastAllDown(food->transform().position(), engine::Physics::Infinity, mask)) {
    if (!hit.collider) continue;
    engine::GameObject& object = hit.collider->gameObject();
    if (object.layer() != defaultLayer) continue;
    auto* item = object.GetComponent<ObjItems>();
    // A filled target has isPutIn set, so it is skipped and no second food can land on it.
    if (!item || item->kind() != itemType::dragModeTips || item->isPutIn) continue;
    if (!TargetTakesFood(item->data.index, food->data.index)) continue;
    target = item;
    break;
  }
  if (!target) return;

  isPutIn_dragMode = true;
  target->isPutIn = true;
  auto& placed = DataMgr::dic_putinSequence[engine::Ref<engine::Transform>(&box->transform())];
  bool known = false;
  // The box's list holds a food once, even if that food was already recorded.
  for (auto& ref : placed) known |= ref.get() == food;
  if (!known) placed.push_back(food);
  GuideOnSnap();

  // This flag makes Release leave the food in the box, while isPutIn_dragMode stops Follow.
  // OnPointerDown clears the first and Grab the second.
  dragModeIsPutIn = true;
  food->isPutIn = true;
  engine::Transform& t = food->transform();
  engine::Transform* parent = box->putInParent ? &box->putInParent->transform() : &box->transform();
  t.SetParent(parent, true);
  const Vector3 goal = target->transform().position();
  // Older tweens are killed first, or they would fight the new ones. The food then starts 1 above
  // the target and sinks onto it in 0.2 seconds, so a goal at y 0.5 starts it at 1.5.
  engine::Tweens::Kill(t);
  t.SetPosition(goal + Vector3(0, 1, 0));
  t.SetLocalScale(target->data.scale);
  engine::Tweens::DOMove(t, goal, 0.2f).SetEase(engine::Ease::Linear);
  engine::Tweens::DORotate(t, target->data.anglepos, 0.2f).SetEase(engine::Ease::Linear);

  if (box->checkPointManager) box->checkPointManager->SetPointActive(food);
  HideMarker();
  // The win check comes last, when the food and target are flagged and the box's list is up to
  // date.
  ReportPlacement();
}

void PutInModeDragPanel::Release() {
  ObjItems* food = curSeleteObjItems.get();
  // A snapped food stays where it is; its marker was already hidden by SnapTest.
  if (dragModeIsPutIn || !food || food->data.ispermanent) return;
  food->isPutIn = false;
  // A lookup with find adds no entry for an unknown dish index. A food without a dish stays where
  // it was dropped.
  auto dish = DataMgr::dic_create_dish.find(food->data.independentFoodParentIndex);
  if (dish != DataMgr::dic_create_dish.end() && dish->second) {
    food->transform().SetParent(&dish->second->transform(), true);
    food->InitData();
  }
  HideMarker();
}
