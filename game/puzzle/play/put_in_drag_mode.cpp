// Drag mode: grab a food, drag it over the box, and it snaps into a free green target of the
// same food under the finger; a food from a dish dropped anywhere else goes back to its dish.
#include <algorithm>
#include <cmath>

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
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/level_host.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"

namespace {

using engine::Vector3;

}  // namespace

// Remembers the first unplaced food on the pointer's ray; Follow, SnapTest and Release work on it
// until the next press. The old choice is cleared first, so a press on nothing leaves no food to
// move.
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
    if (!item || item->kind() != itemType::food || item->isPutIn) continue;
    curSeleteObjItems = item;
    break;
  }
  ObjItems* food = curSeleteObjItems.get();
  // A permanent food can be chosen here but gets no marker, and Follow and Release both turn it
  // away, so it stays where it is.
  if (food && !food->data.ispermanent) ShowMarkerOn(*food);
}

void PutInModeDragPanel::ShowMarkerOn(ObjItems& food) {
  if (!dragMoveTips) {
    auto prefab = engine::Resources::LoadPrefab(kMarkerPath);
    if (!prefab) {
      // Without the model only the marker is lost; the food is already chosen and can still be
      // dragged.
      engine::Log::Error(std::string("grab marker model \"") + kMarkerPath + "\" does not exist");
      return;
    }
    dragMoveTips = prefab->Instantiate(&food.transform());
  }
  engine::Transform& marker = dragMoveTips->transform();
  // One marker is reused for each grab. The local pose is set again after the change of parent,
  // because HideMarker keeps the world pose when it moves the marker to the level area.
  marker.SetParent(&food.transform(), false);
  marker.SetLocalPosition({0, 0, 0});
  marker.SetLocalEulerAngles({0, 0, 0});
  marker.SetLocalScale({4, 4, 4});
  dragMoveTips->SetActive(true);
}

// The marker rests under the level area, hidden, so that it never goes with a placed food.
void PutInModeDragPanel::HideMarker() {
  if (!dragMoveTips) return;
  if (engine::Transform* area = LevelHost::Active().LevelArea())
    dragMoveTips->transform().SetParent(area, true);
  dragMoveTips->transform().SetLocalEulerAngles({0, 0, 0});
  dragMoveTips->SetActive(false);
}

// The food rides under the finger as it will lie once placed: at its target's size and height,
// so that what the player sees over a ghost is what snaps.
void PutInModeDragPanel::Follow(const engine::Vector2& screenPoint) {
  ObjItems* food = curSeleteObjItems.get();
  // Once the food has snapped, isPutIn_dragMode keeps later drag events from pulling it out of its
  // target; the next Grab clears it.
  if (isPutIn_dragMode || !food || food->data.ispermanent) return;
  if (!Eye()) return;
  const engine::Ray pointer = PointerRay(screenPoint);
  CarryUnderPointer(*food, CarryGuideFor(*food), pointer);
  SnapTest(pointer);
}

// Looks for a target along the pointer's ray, not at the food's own position. On a hit it marks
// target and food as used, records the placement, and lets the food drop from one unit above the
// target.
void PutInModeDragPanel::SnapTest(const engine::Ray& pointer) {
  ObjItems* box = DataMgr::curSeleteBox_Click.get();
  ObjItems* food = curSeleteObjItems.get();
  if (!box || !food) return;
  ObjItems* target = DragTargetOnRay(pointer, food->data.index);
  if (!target) return;

  isPutIn_dragMode = true;
  // Takes the target out of later searches, since DragTargetOnRay passes over filled ones.
  target->isPutIn = true;
  auto& placed = DataMgr::dic_putinSequence[engine::Ref<engine::Transform>(&box->transform())];
  bool known = false;
  for (auto& ref : placed) known |= ref.get() == food;
  if (!known) placed.push_back(food);
  GuideOnSnap();

  // Tells Release that this press ended in a placement; without it, letting go would send the food
  // back to its dish. OnPointerDown clears it.
  dragModeIsPutIn = true;
  food->isPutIn = true;
  engine::Transform& t = food->transform();
  engine::Transform* parent = box->putInParent ? &box->putInParent->transform() : &box->transform();
  t.SetParent(parent, true);
  const Vector3 goal = target->transform().position();
  engine::Tweens::Kill(t);
  t.SetPosition(goal + Vector3(0, 1, 0));
  // Size and rotation come from the target's record, not the food's, so an eye food on another
  // eye's target takes that target's pose.
  t.SetLocalScale(target->data.scale);
  // The same short ease-out as a click-mode placement: the food slows as it lands.
  engine::Tweens::DOMove(t, goal, 0.2f).SetEase(engine::Ease::OutQuad);
  engine::Tweens::DORotate(t, target->data.anglepos, 0.2f).SetEase(engine::Ease::OutQuad);

  if (box->checkPointManager) box->checkPointManager->SetPointActive(food);
  HideMarker();
  // Reported last, when the flags and the placement list already include this food.
  ReportPlacement();
}

void PutInModeDragPanel::Release() {
  ObjItems* food = curSeleteObjItems.get();
  if (dragModeIsPutIn || !food || food->data.ispermanent) return;
  food->isPutIn = false;
  auto dish = DataMgr::dic_create_dish.find(food->data.independentFoodParentIndex);
  if (dish != DataMgr::dic_create_dish.end() && dish->second) {
    // The parent is changed first, so that InitData applies the record's pose under the dish and
    // not under the place the food was dragged from.
    food->transform().SetParent(&dish->second->transform(), true);
    food->InitData();
  } else {
    // A loose food stays where it was let go, at its own size again.
    food->transform().SetLocalScale(food->data.scale);
  }
  HideMarker();
}

ObjItems* DragTargetOnRay(const engine::Ray& pointer, int foodId) {
  // A free function has no panel to take the stored layer from, so it looks the layer up again; a
  // negative answer becomes layer 0.
  const int defaultLayer = std::max(0, engine::LayerMask::NameToLayer("Default"));
  for (const auto& hit :
       engine::Physics::RaycastAll(pointer, engine::Physics::Infinity, engine::LayerMask::Of(defaultLayer))) {
    if (!hit.collider) continue;
    engine::GameObject& object = hit.collider->gameObject();
    if (object.layer() != defaultLayer) continue;
    auto* item = object.GetComponent<ObjItems>();
    if (!item || item->kind() != itemType::dragModeTips || item->isPutIn) continue;
    if (TargetTakesFood(item->data.index, foodId)) return item;
  }
  return nullptr;
}

// Chooses the target whose size and height the dragged food borrows: the first matching one that
// is free and active, else the first matching one in any state, so a food keeps a guide when its
// targets are filled or hidden. Null means that no target takes this food.
const ObjItems* CarryGuideFor(const ObjItems& food) {
  const ObjItems* any = nullptr;
  for (const auto& ref : DataMgr::list_allDragModePutInTips) {
    const ObjItems* target = ref.get();
    if (!target || !TargetTakesFood(target->data.index, food.data.index)) continue;
    if (!target->isPutIn && target->gameObject().activeInHierarchy()) return target;
    if (!any) any = target;
  }
  return any;
}

// Moves the food to where the pointer's ray crosses the horizontal plane at the guide's picture
// height, or at the food's own without a guide. Returns false, with the food left as it was, when
// there is no usable crossing or the parent has a zero scale.
bool CarryUnderPointer(ObjItems& food, const ObjItems* guide, const engine::Ray& pointer) {
  const float height = (guide ? *guide : food).PictureCentre().y;
  if (std::fabs(pointer.direction.y) < 1e-4f) return false;
  // Distance along the ray to the plane: from y = 10 with direction y = -0.8, a height of 2 gives
  // (2 - 10) / -0.8 = 10. A value of zero or less puts the plane behind the pointer, and a nearly
  // level ray was turned away above to avoid a division close to zero.
  const float along = (height - pointer.origin.y) / pointer.direction.y;
  if (along <= 0) return false;
  engine::Transform& t = food.transform();
  if (guide) {
    const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3(1);
    if (parentScale.x == 0 || parentScale.y == 0 || parentScale.z == 0) return false;
    // Converts the guide's world scale to the food's parent: a guide of 2 under a parent of 0.5
    // needs a local scale of 4.
    t.SetLocalScale(guide->transform().lossyScale() / parentScale);
  }
  // Measured after the scaling, because a new size moves the picture's centre away from the pivot.
  // Subtracting the offset puts the centre, not the pivot, under the finger.
  const Vector3 centreOffset = food.PictureCentre() - t.position();
  t.SetPosition(pointer.GetPoint(along) - centreOffset);
  return true;
}
