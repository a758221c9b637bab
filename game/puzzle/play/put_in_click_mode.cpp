// Click mode: choosing a dish on the food slider, scrolling the slider, and putting the dish's
// foods into the selected box's cells by a tap or by dragging across cells.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/math/euler.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/hint_target.h"
#include "game/puzzle/play/level_host.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_ads.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"

namespace {

using engine::Vector3;

// The first hit, in the order the query returns them, whose object is on `layer` and carries T.
template <class T>
T* FirstOnLayer(const std::vector<engine::RaycastHit>& hits, int layer) {
  for (const auto& hit : hits) {
    if (!hit.collider) continue;
    engine::GameObject& object = hit.collider->gameObject();
    if (object.layer() != layer) continue;
    // An object on the layer without a T does not end the search; the hits after it are still
    // tried.
    if (T* found = object.GetComponent<T>()) return found;
  }
  return nullptr;
}

// A tap on a shown hint means the target it marks, wherever on the hint the finger lands: the
// cell it names, when that cell is one of the selected box's.
CheckPoint* HintedCell(const std::vector<engine::RaycastHit>& hits, int layer) {
  const HintTarget* hint = FirstOnLayer<HintTarget>(hits, layer);
  const ObjItems* box = DataMgr::curSeleteBox_Click.get();
  if (!hint || !hint->cell || !box) return nullptr;
  // Climbs from the hinted cell to the root looking for the selected box. A hint that marks a cell
  // of another box gives null, and the caller then falls back to the cell the ray itself hit.
  for (const engine::Transform* t = &hint->cell->transform(); t; t = t->parent())
    if (t == &box->transform()) return hint->cell.get();
  return nullptr;
}

// The number of the group a cell belongs to when a food of this shape is laid on it. One cell
// carries a separate number for each shape, so numbers compare only within one shape; none and
// anyOne have no group and give -1.
int CellNumber(const CheckPoint& cell, putInType shape) {
  switch (shape) {
    case putInType::small:
      return cell.smallIndex;
    case putInType::midHor:
      return cell.midIndex_hor;
    case putInType::midVer:
      return cell.midIndex_ver;
    case putInType::big:
      return cell.bigIndex;
    default:
      return -1;
  }
}

// The grid's groups of cells for a shape, keyed by the number CellNumber returns. A small food
// takes the single cell that was hit, so small has no map and gives null, as do none and anyOne.
const std::map<int, CheckPointManager::Cells>* GroupsFor(const CheckPointManager& grid, putInType shape) {
  switch (shape) {
    case putInType::midHor:
      return &grid.dic_midPoint_Hor;
    case putInType::midVer:
      return &grid.dic_midPoint_Ver;
    case putInType::big:
      return &grid.dic_bigPoint;
    default:
      return nullptr;
  }
}

// The kind of the first food child of a dish, in child order; nullopt when it holds none.
std::optional<int> FirstFoodKindOn(const ObjItems& dish) {
  for (engine::Transform* child : dish.transform().children()) {
    auto* item = child->gameObject().GetComponent<ObjItems>();
    if (item && item->kind() == itemType::food) return item->data.index;
  }
  return std::nullopt;
}

// Appends the food to the box's placement list, which keeps the order of placing. A food already
// listed keeps its place, and the first food of a box creates the list.
void RecordPlacement(ObjItems& box, ObjItems& food) {
  auto& placed = DataMgr::dic_putinSequence[engine::Ref<engine::Transform>(&box.transform())];
  for (auto& ref : placed)
    if (ref.get() == &food) return;
  placed.push_back(&food);
}

void MoveIntoBox(ObjItems& food, ObjItems& box) {
  engine::Transform* parent = box.putInParent ? &box.putInParent->transform() : &box.transform();
  food.transform().SetParent(parent, true);
  // Set after the new parent, so that the unit scale is measured in the box's space and not in the
  // dish's.
  food.transform().SetLocalScale({1, 1, 1});
}

}  // namespace

// With no box selected, the tap is spent on choosing one, and it takes another tap to place a
// food. Otherwise the remembered cell number is cleared first, so a later drag may begin on any
// cell.
void PutInModeDragPanel::TapInBoxArea(const engine::Vector2& screenPoint) {
  if (!DataMgr::curSeleteBox_Click) {
    SelectBoxAt(screenPoint);
    return;
  }
  DataMgr::temp_curDragPutInCheckPointIndex = -1;
  PlaceAtPointer(screenPoint, false);
}

void PutInModeDragPanel::DragAcrossCells(const engine::Vector2& screenPoint) {
  // isDragSlider stays set until the next press, so a drag that has scrolled the slider places
  // nothing even when the finger moves up over the box.
  if (isDragSlider || !DataMgr::curSeleteBox_Click) return;
  if (!DataMgr::curSeleteDish_Click) {
    DataMgr::temp_curDragPutInCheckPointIndex = -1;
    return;
  }
  PlaceAtPointer(screenPoint, true);
}

// Finds the cell under the pointer, then the selected kind's first unplaced food that fits there,
// and hands it to PlaceInCells. Loose foods leave for DropLoose before any height is compared.
// Each early return leaves cells and foods unchanged.
void PutInModeDragPanel::PlaceAtPointer(const engine::Vector2& screenPoint, bool asDrag) {
  const engine::Ray ray = PointerRay(screenPoint);
  Vector3 dropPoint{0, 0, 0};
  float enter = 0;
  // Only DropLoose uses this point; shaped foods take their position from the cells. It stays at
  // the origin when the ray misses the ground plane.
  if (panelGround.Raycast(ray, enter)) dropPoint = ray.GetPoint(enter);
  if (!DataMgr::curSeleteDish_Click) return;
  const int cellLayer = cellLayer_;
  const auto hits =
      engine::Physics::RaycastAll(ray, engine::Physics::Infinity, engine::LayerMask::Of(cellLayer));
  CheckPoint* cell = HintedCell(hits, cellLayer);
  if (!cell) cell = FirstOnLayer<CheckPoint>(hits, cellLayer);
  if (!cell) return;
  auto kind = DataMgr::dic_create_Foods.find(DataMgr::curSeleteDish_Item_Index);
  if (kind == DataMgr::dic_create_Foods.end() || kind->second.empty() || !kind->second.front()) return;
  const Items& foods = kind->second;
  // The first food's record stands for the whole kind, so foods filed under one index need the
  // same slot shape.
  const putInType shape = foods.front()->data.putInType;
  if (shape == putInType::anyOne) {
    DropLoose(foods, dropPoint, asDrag);
    return;
  }
  // A food without a slot shape fits nowhere.
  if (shape == putInType::none) return;
  // A cell filled to the box height has no room for a food of any positive height, so the search
  // below is skipped.
  if (!(DataMgr::curBoxHeight > static_cast<float>(cell->curPutInHeight))) return;
  // A drag reports many points over one cell. Comparing with the group filled last allows one
  // placement per visit, so the finger has to reach another group before the next food goes in.
  if (asDrag && CellNumber(*cell, shape) == DataMgr::temp_curDragPutInCheckPointIndex) return;
  ObjItems* food = nullptr;
  for (const auto& ref : foods) {
    ObjItems* candidate = ref.get();
    // The top of the food may touch the box height but not pass it: in a box of height 4, a cell
    // filled to 2 takes a food of height 2 (2 + 2 <= 4) but not one of height 3.
    if (candidate && !candidate->isPutIn &&
        static_cast<float>(candidate->data.Height + cell->curPutInHeight) <= DataMgr::curBoxHeight) {
      food = candidate;
      break;
    }
  }
  if (!food) return;
  if (asDrag)
    GuideOnDragPlacement();
  else
    GuideOnTapPlacement();
  if (PlaceInCells(*food, *cell, asDrag)) ReportPlacement();
}

// Works in two halves: the checks come first and return false with nothing changed, then the food,
// its cells, the placement list and the hints are updated together. A new check belongs in the
// first half, or a refused food would leave cells half filled.
bool PutInModeDragPanel::PlaceInCells(ObjItems& food, CheckPoint& cell, bool asDrag) {
  ObjItems* box = DataMgr::curSeleteBox_Click.get();
  if (!box || !box->checkPointManager) return false;
  CheckPointManager& grid = *box->checkPointManager;
  const putInType shape = food.data.putInType;

  CheckPointManager::Cells cells;
  Vector3 anchor;
  int number = -1;
  bool wereEmpty = true;
  if (shape == putInType::small) {
    // A small food may stack on small foods or start an empty cell, but a cell claimed by a larger
    // shape refuses it.
    if (cell.putInType != putInType::small && cell.putInType != putInType::none) return false;
    cells.push_back(&cell);
    anchor = cell.transform().position();
    number = cell.smallIndex;
    wereEmpty = cell.putInType == putInType::none;
  } else {
    const auto* groups = GroupsFor(grid, shape);
    // The default-made iterator only gives both branches one type; the test of groups on the next
    // line comes first, so it is not compared.
    auto entry = groups ? groups->find(CellNumber(cell, shape)) : decltype(groups->end()){};
    if (!groups || entry == groups->end() || entry->second.empty()) return false;
    cells = entry->second;
    bool allThis = true;
    for (auto& member : cells) {
      if (!member) return false;
      wereEmpty &= member->putInType == putInType::none;
      allThis &= member->putInType == shape;
    }
    // A group is usable when its cells are all empty or all already hold this shape. With one cell
    // small and the others empty, wereEmpty and allThis are both false and the food is refused.
    if (!wereEmpty && !allThis) return false;
    anchor = grid.GetPoint(cells);
    number = CellNumber(*cells.front(), shape);
  }

  if (asDrag) DataMgr::temp_curDragPutInCheckPointIndex = number;
  // Stacks by 0.1 for each unit of height already in the cell: a cell filled to 2 puts the food
  // 0.2 above the anchor. A food of height 4 sits on the anchor itself. This must be read before
  // the loop below adds the new food's height.
  const float offset = food.data.Height == 4 ? 0.0f : 0.1f * static_cast<float>(cell.curPutInHeight);
  const Vector3 target = anchor + Vector3(0, offset, 0);

  food.isPutIn = true;
  RecordPlacement(*box, food);
  // Every cell of the group gets the full height of the food, so a later food over any one of them
  // sees the raised level. The shape is claimed only by the first food; the ones stacked on it
  // find it already set.
  for (auto& member : cells) {
    auto known = std::find_if(food.list_curPutInCheck.begin(), food.list_curPutInCheck.end(),
                              [&](const engine::Ref<CheckPoint>& c) { return c.get() == member.get(); });
    if (known == food.list_curPutInCheck.end()) food.list_curPutInCheck.push_back(member);
    if (wereEmpty) member->putInType = shape;
    member->curPutInHeight += food.data.Height;
  }

  // An earlier tween of this food would compete with the drop, which starts one unit above the
  // target.
  engine::Tweens::Kill(food.transform());
  food.transform().SetPosition(target + Vector3(0, 1, 0));
  // The food drops into its cells and settles: fast at first, easing out as it lands.
  engine::Tweens::DOMove(food.transform(), target, 0.2f).SetEase(engine::Ease::OutQuad);
  engine::Tweens::DORotate(food.transform(), food.data.putinAnglepos, 0.2f).SetEase(engine::Ease::OutQuad);
  MoveIntoBox(food, *box);

  auto kind = DataMgr::dic_create_Foods.find(food.data.index);
  // food.isPutIn is already true here, so the food just placed does not count as unplaced. The
  // hints go away with the last food of the kind.
  if (kind != DataMgr::dic_create_Foods.end() && CheckIsHadUnPutInItems(kind->second))
    grid.SetPointActive(&food);
  else
    CheckPointManager::HideAllGreenTips();
  return true;
}

void PutInModeDragPanel::DropLoose(const Items& foods, const Vector3& dropPoint, bool asDrag) {
  // Thins out the stream of drag points. A press sets the counter to 0, so the first call drops a
  // food and sets it to 1; a drag then clears isCanPutinAnyone, and the next four calls only raise
  // the counter to 5. The sixth call drops again, which makes one food for every five calls.
  if (JudgeAnyoneTypePutinIndex % 5 != 0) {
    ++JudgeAnyoneTypePutinIndex;
    if (!isCanPutinAnyone) return;
  } else {
    isCanPutinAnyone = true;
    JudgeAnyoneTypePutinIndex = 1;
  }
  ObjItems* box = DataMgr::curSeleteBox_Click.get();
  if (!box) return;
  ObjItems* food = nullptr;
  for (const auto& ref : foods)
    if (ref && !ref->isPutIn) {
      food = ref.get();
      break;
    }
  if (!food) return;
  food->isPutIn = true;
  RecordPlacement(*box, *food);
  if (asDrag) {
    isCanPutinAnyone = false;
    DataMgr::temp_curDragPutInCheckPointIndex = -1;
  }
  engine::Tweens::Kill(food->transform());
  // Released 3 units above the ground point and left to the rigid body to fall, where a shaped
  // food is tweened into place.
  food->transform().SetPosition(dropPoint + Vector3(0, 3, 0));
  if (!food->gameObject().GetComponent<engine::Rigidbody>()) {
    auto* body = food->gameObject().AddComponent<engine::Rigidbody>();
    body->drag = 2;
  }
  MoveIntoBox(*food, *box);
  CheckPointManager::HideAllGreenTips();
  ReportPlacement();
}

void PutInModeDragPanel::TapInSliderArea(const engine::Vector2& screenPoint) {
  // The release that ends a scroll also arrives here and must not choose the dish under the
  // finger.
  if (isDragSlider) return;
  GuideOnDishTap();
  const int dishLayer = dishLayer_;
  const auto hits = engine::Physics::RaycastAll(PointerRay(screenPoint), engine::Physics::Infinity,
                                                engine::LayerMask::Of(dishLayer));
  ObjItems* tapped = FirstOnLayer<ObjItems>(hits, dishLayer);
  if (!tapped || tapped == DataMgr::curSeleteDish_Click.get()) return;
  // Every dish goes back to its own size (the level's scale); the chosen one grows from there.
  for (auto& dish : DataMgr::list_create_Dish) {
    if (!dish) continue;
    if (dish.get() == tapped) DataMgr::curSeleteDish_Click = dish;
    // A growth still running from an earlier choice would overwrite the size restored on the next
    // line.
    engine::Tweens::Kill(dish->transform());
    dish->transform().SetLocalScale(dish->data.scale);
  }
  engine::Tweens::DOScale(tapped->transform(), tapped->transform().localScale() * kChosenDishGrowth, 0.5f)
      .SetEase(engine::Ease::Linear);
  ObjItems* box = DataMgr::curSeleteBox_Click.get();
  if (!box) return;
  // Cleared first because a dish may have no food left: placing moves a food under the box, so
  // FirstFoodKindOn no longer finds it among the dish's children.
  DataMgr::curSeleteDish_Item_Index = -1;
  if (ObjItems* dish = DataMgr::curSeleteDish_Click.get())
    if (auto kind = FirstFoodKindOn(*dish)) DataMgr::curSeleteDish_Item_Index = *kind;
  ShowHintsForSelectedKind(false);
}

// The hints of the selected dish's kind in the selected box: shown while a food of the kind is
// unplaced. With `hideWhenDone` they are hidden when every food of the kind is placed.
void PutInModeDragPanel::ShowHintsForSelectedKind(bool hideWhenDone) {
  ObjItems* box = DataMgr::curSeleteBox_Click.get();
  if (!box || !box->checkPointManager) return;
  // Hidden before the lookup, so hints of the previous kind disappear even when the new kind has
  // no foods.
  if (!hideWhenDone) CheckPointManager::HideAllGreenTips();
  auto kind = DataMgr::dic_create_Foods.find(DataMgr::curSeleteDish_Item_Index);
  if (kind == DataMgr::dic_create_Foods.end() || kind->second.empty()) return;
  if (CheckIsHadUnPutInItems(kind->second))
    box->checkPointManager->SetPointActive(kind->second.front().get());
  else if (hideWhenDone)
    CheckPointManager::HideAllGreenTips();
}

void PutInModeDragPanel::ScrollSlider() {
  isDragSlider = true;
  engine::Transform* slider = LevelHost::Active().SliderAnchor();
  if (slider) {
    // The travel since the last drag event, as OnDrag moves curClickPos on after each call. Panel
    // units are divided by 300 to give world units: 150 units move the slider by 0.5.
    const float dx = (lastPos - curClickPos).x / 300.0f;
    const Vector3 position = slider->position();
    // The level controller measures the travel afresh from each level's dishes.
    const float left = initPos.x - DataMgr::rightmostDish_x_Click;
    if (position.x + dx > initPos.x)
      slider->SetPosition(initPos);
    else if (position.x + dx < left)
      slider->SetPosition({left, initPos.y, initPos.z});
    else
      slider->SetPosition(position + Vector3(dx, 0, 0));
  }
  // The slider itself still moves in the level editor; only the tutorial and the advertisement are
  // left out.
  if (DataMgr::isEditorLevel) return;
  GuideOnSliderScroll();
  putin_ads::TryInPlayInterstitial();
}
