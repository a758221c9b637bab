// The panel's state, its pointer dispatch to click and drag mode, and the lock reset.
#include "game/puzzle/play/put_in_mode_drag_panel.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/core/data_mgr.h"
#include "game/core/level_token.h"
#include "game/puzzle/play/level_host.h"
#include "game/puzzle/play/obj_items.h"

ENGINE_REGISTER_COMPONENT(PutInModeDragPanel);

PutInModeDragPanel* PutInModeDragPanel::Current() {
  return current_.get();
}

void PutInModeDragPanel::Awake() {
  current_ = this;
  defaultLayer_ = std::max(0, engine::LayerMask::NameToLayer("Default"));
  dishLayer_ = engine::LayerMask::NameToLayer("Dish");
  cellLayer_ = engine::LayerMask::NameToLayer("CheckPoint");
}

void PutInModeDragPanel::OnDestroy() {
  // Clears the pointer only if it still names this panel, so a panel that woke later is not
  // forgotten when an older one goes.
  if (current_.get() == this) current_ = nullptr;
}

void PutInModeDragPanel::Start() {
  isCanChangeFoodSliderPos = true;
  isPlayBoxAni = false;
  // Records the slider's home, which OnEnable restores and ScrollSlider uses as its right-hand
  // limit, so it has to be read before any scrolling.
  if (engine::Transform* slider = LevelHost::Active().SliderAnchor()) initPos = slider->position();
  engine::Transform* boxPoint = LevelHost::Active().BoxAnchor();
  const float groundY = boxPoint ? boxPoint->localPosition().y : 0.0f;
  // Loose foods are aimed at this level plane, which lies at the height of the box anchor, or at 0
  // without one.
  panelGround = engine::Plane({0, 1, 0}, {0, groundY, 0});
}

void PutInModeDragPanel::OnEnable() {
  if (!isCanChangeFoodSliderPos) return;
  if (engine::Transform* slider = LevelHost::Active().SliderAnchor()) slider->SetPosition(initPos);
}

bool PutInModeDragPanel::EditorEditing() const {
  return LevelHost::Active().IsEditing();
}

// Shuts out presses and releases during a box animation and while the editor is editing. OnDrag
// makes its own checks instead, because the slider may still be scrolled while editing.
bool PutInModeDragPanel::InputLocked() const {
  return isPlayBoxAni || EditorEditing();
}

bool PutInModeDragPanel::InDragMode() {
  return DataMgr::modetype == modeType::Dragmode;
}

// The panel measures pointer heights in its own rectangle: reference units with the origin at
// the screen's centre, so the divide between box and slider holds at any window size.
engine::Vector3 PutInModeDragPanel::PanelPoint(const engine::Vector2& screenPoint) const {
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  if (!rect) return {screenPoint, 0};
  engine::Vector2 local{0, 0};
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, local))
    return {screenPoint, 0};
  return {local, 0};
}

// A point exactly on the divide belongs to the slider, which agrees with the <= test in OnDrag.
bool PutInModeDragPanel::InBoxArea(const engine::Vector2& screenPoint) const {
  return PanelPoint(screenPoint).y > operationDis;
}

engine::Camera* PutInModeDragPanel::Eye() {
  // The camera is kept between calls and looked up again once it is gone or disabled, so a change
  // of camera is picked up on the next pointer event. The result can be null.
  if (!eye_ || !eye_->isActiveAndEnabled()) eye_ = engine::Camera::main();
  return eye_.get();
}

engine::Ray PutInModeDragPanel::PointerRay(const engine::Vector2& screenPoint) {
  engine::Camera* camera = Eye();
  return camera ? camera->ScreenPointToRay(screenPoint) : engine::Ray{};
}

void PutInModeDragPanel::ReportPlacement() {
  LevelHost::Active().CheckGameOver();
}

void PutInModeDragPanel::OnPointerDown(engine::PointerEventData& e) {
  if (InputLocked()) return;
  // The counter at 0 lets the first loose food of this press drop without waiting, as DropLoose
  // acts on multiples of 5.
  JudgeAnyoneTypePutinIndex = 0;
  isCanPutinAnyone = false;
  isDragSlider = false;
  dragModeIsPutIn = false;
  if (InDragMode()) Grab(e.position);
}

// Sets the starting point for the first scroll step; without it that step would be measured from
// where the previous drag ended.
void PutInModeDragPanel::OnBeginDrag(engine::PointerEventData& e) {
  if (InputLocked()) return;
  curClickPos = PanelPoint(e.position);
}

void PutInModeDragPanel::OnDrag(engine::PointerEventData& e) {
  if (isPlayBoxAni) return;
  if (!e.pointerCurrentRaycast.isValid()) return;  // the pointer is off the panel
  lastPos = PanelPoint(e.position);
  if (InDragMode()) {
    if (!EditorEditing()) Follow(e.position);
  } else if (lastPos.y <= operationDis) {
    ScrollSlider();
  } else if (!EditorEditing()) {
    DragAcrossCells(e.position);
  }
  // Moved on after the dispatch, because ScrollSlider needs the old and the new point to work out
  // its step.
  curClickPos = lastPos;
}

void PutInModeDragPanel::OnEndDrag(engine::PointerEventData&) {
  if (InputLocked()) return;
  GuideOnEndDrag();
}

void PutInModeDragPanel::OnPointerUp(engine::PointerEventData& e) {
  if (InputLocked()) return;
  if (InDragMode()) {
    Release();
  } else if (InBoxArea(e.position)) {
    TapInBoxArea(e.position);
  } else {
    TapInSliderArea(e.position);
  }
}

// True while at least one food in the list is unplaced. Empty references are skipped, so an empty
// list gives false.
bool PutInModeDragPanel::CheckIsHadUnPutInItems(const Items& list) {
  for (const auto& item : list)
    if (item && !item->isPutIn) return true;
  return false;
}

// Returns the panel to a state with nothing selected, grabbed or animated. The sequences are
// stopped before the tweens, so that they cannot start new ones on the boxes, and the selected box
// and list_UpItem are used before they are cleared.
void PutInModeDragPanel::ResetLocks() {
  StopSequence(kLiftSequence);
  StopSequence(kRecycleSequence);
  // The boxes stop where the sequences left them; the level's next layout puts them back.
  for (auto& box : list_UpItem)
    if (box) engine::Tweens::Kill(box->transform());
  if (ObjItems* box = DataMgr::curSeleteBox_Click.get()) engine::Tweens::Kill(box->transform());
  isPlayBoxAni = false;
  isReycleBoxTop = false;
  list_UpItem.clear();
  DataMgr::curSeleteBox_Click = nullptr;
  DataMgr::curSeleteDish_Click = nullptr;
  DataMgr::curSeleteDish_Item_Index = -1;
  DataMgr::temp_curDragPutInCheckPointIndex = -1;
  curSeleteObjItems = nullptr;
  isPutIn_dragMode = false;
  dragModeIsPutIn = false;
  // A grabbed food may still carry the marker as its child, so the marker is moved away from it
  // here.
  HideMarker();
  // Continuations still waiting for an advertisement belong to the level that is gone.
  LevelToken::EndLevel();
}

bool IsEyeFood(int id) {
  return id >= 110 && id <= 114;
}

// Different eye foods can stand in for each other: 110 and 113 give true, 110 and 115 give false.
// Equal ids also give false, and TargetTakesFood accepts those by its own test.
bool CheckIsEye(int targetIndex, int foodIndex) {
  return targetIndex != foodIndex && IsEyeFood(targetIndex) && IsEyeFood(foodIndex);
}

bool TargetTakesFood(int targetIndex, int foodIndex) {
  return targetIndex == foodIndex || CheckIsEye(targetIndex, foodIndex);
}
