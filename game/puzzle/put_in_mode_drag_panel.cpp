/*
 * Registers the drag panel as a component and makes it reachable through Current() once Start has
 * run. It also answers two questions for the puzzle code: whether a list still holds an unplaced
 * item, and whether two ids are different eyes.
 */
#include "game/puzzle/put_in_mode_drag_panel.h"

#include "engine/assets/component_registry.h"
#include "game/puzzle/obj_items.h"

ENGINE_REGISTER_COMPONENT(PutInModeDragPanel);

PutInModeDragPanel* PutInModeDragPanel::Current() {
  return current_.get();
}

void PutInModeDragPanel::Start() {
  current_ = this;
}
void PutInModeDragPanel::OnEnable() {}
void PutInModeDragPanel::OnPointerDown(engine::PointerEventData&) {}
void PutInModeDragPanel::OnBeginDrag(engine::PointerEventData&) {}
void PutInModeDragPanel::OnDrag(engine::PointerEventData&) {}
void PutInModeDragPanel::OnEndDrag(engine::PointerEventData&) {}
void PutInModeDragPanel::OnPointerUp(engine::PointerEventData&) {}

// Empty entries are skipped, so an empty list, or one with only empty entries, gives false.
bool PutInModeDragPanel::CheckIsHadUnPutInItems(const Items& list) {
  for (const auto& item : list)
    if (item && !item->isPutIn) return true;
  return false;
}

void PutInModeDragPanel::BoxsSelectAni() {}
void PutInModeDragPanel::ReycleBoxAni() {}
void PutInModeDragPanel::ReycleBox() {}
void PutInModeDragPanel::ResetLocks() {}

// True only for two different ids that both lie in 110 to 114: 110 and 112 pass, 110 and 110 fail,
// 110 and 115 fail. Swapping the arguments does not change the answer.
bool CheckIsEye(int targetIndex, int foodIndex) {
  auto eye = [](int id) { return id >= 110 && id <= 114; };
  return targetIndex != foodIndex && eye(targetIndex) && eye(foodIndex);
}
