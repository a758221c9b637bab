/*
 * Runs three overlays as animation cycles that restart themselves: a Play method starts a
 * coroutine whose last act is to call that Play method again, so a step repeats until it is
 * stopped. The two overlays with a hand turn world points into canvas positions before they
 * animate, and end the tutorial if Start finds one of its points missing. The hand's tweens run
 * apart from the coroutines, so stopping a step means both killing the tween and stopping the
 * sequence. The third overlay has no hand and switches markers on the boxes instead.
 */
#include "game/puzzle/play/ui_guide_panel.h"

#include <algorithm>
#include <optional>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/data_mgr.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"

ENGINE_REGISTER_COMPONENT(UIGuidePanel);
ENGINE_REGISTER_COMPONENT(UIGuidePanel2);
ENGINE_REGISTER_COMPONENT(UIGuidePanel3);

using engine::Sequence;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;
using engine::Wait;

namespace guide_panels {

// The viewport's middle (0.5, 0.5) maps to (0, 0). On a 1000 by 2000 rectangle, a viewport point
// of (0.75, 0.25) gives (250, -500). Without a camera or rectangle the result is also (0, 0), so
// callers cannot tell that case from a real centre.
Vector2 CanvasPosition(const engine::RectTransform* rect, const Vector3& world) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !rect) return {0, 0};
  const Vector3 v = camera->WorldToViewportPoint(world);
  const engine::Rect r = rect->rect();
  return {(v.x - 0.5f) * r.width, (v.y - 0.5f) * r.height};
}

}  // namespace guide_panels

namespace {

constexpr const char* kStep1 = "Step1";
constexpr const char* kStep2 = "Step2";
constexpr const char* kStep3 = "Step3";
constexpr const char* kStep4 = "Step4";
constexpr const char* kStep5 = "Step5";

// Empty when the index is past the end or the entry holds no object, so Start can test all its
// points in one way.
std::optional<Vector3> WorldOf(const DataMgr::LevelObjects& objects, size_t i) {
  if (i >= objects.size() || !objects[i]) return std::nullopt;
  return objects[i]->transform().position();
}

std::optional<Vector3> CellOfFirstBox(size_t cell) {
  const auto& boxes = DataMgr::list_create_Box;
  if (boxes.empty() || !boxes[0] || !boxes[0]->checkPointManager) return std::nullopt;
  const auto& cells = boxes[0]->checkPointManager->list_allSmallPoint;
  if (cell >= cells.size() || !cells[cell]) return std::nullopt;
  return cells[cell]->transform().position();
}

void KillHand(const engine::Ref<engine::Transform>& hand) {
  if (hand) Tweens::Kill(*hand);
}

}  // namespace

// ---- UIGuidePanel: the first level's six steps ----

void UIGuidePanel::OnAwake() {
  if (UIGame* game = UIGame::Current()) game->uiGuidePanel = this;
}

// Clears the slot only while it still points here, so an overlay that registered later keeps its
// own entry.
void UIGuidePanel::OnDestoryUI() {
  UIGame* game = UIGame::Current();
  if (game && game->uiGuidePanel == this) game->uiGuidePanel = nullptr;
}

void UIGuidePanel::Start() {
  const std::optional<Vector3> anchors[] = {WorldOf(DataMgr::list_create_Dish, 0), CellOfFirstBox(0),
                                            CellOfFirstBox(3), WorldOf(DataMgr::list_create_Dish, 1)};
  // A level without the two dishes and the cells the hand points at gets no tutorial.
  for (const auto& anchor : anchors)
    if (!anchor) {
      StopAll();
      return;
    }
  // These positions are worked out once; the hand does not follow a dish or camera that moves
  // afterwards.
  firstPos = guide_panels::CanvasPosition(rect.get(), *anchors[0]);
  secondPos = guide_panels::CanvasPosition(rect.get(), *anchors[1]);
  thirdlyEndPos = guide_panels::CanvasPosition(rect.get(), *anchors[2]);
  fourPos = guide_panels::CanvasPosition(rect.get(), *anchors[3]);
  screen_objects::Show(Guide, true);
  screen_objects::Show(LastTips, false);
  // Step 1 needs this placement: PlayFirst's bobbing sets only the hand's y, so x has to be right
  // beforehand.
  HandTo(firstPos);
  PlayFirst();
}

bool UIGuidePanel::Has(int step) const {
  return std::find(list_guideIndex.begin(), list_guideIndex.end(), step) != list_guideIndex.end();
}

// Each repeat of a step passes through here again; without the check the list would grow with
// every cycle.
void UIGuidePanel::MarkStep(int step) {
  if (!Has(step)) list_guideIndex.push_back(step);
}

void UIGuidePanel::HandTo(const Vector2& p) {
  if (Guide) Guide->SetLocalPosition({p.x, p.y, Guide->localPosition().z});
}

void UIGuidePanel::HandToY(float y) {
  if (Guide) Guide->SetLocalPosition({Guide->localPosition().x, y, Guide->localPosition().z});
}

// The hand goes down by `distance` and back in one second: with baseY 200 and distance 100 it
// moves 200, 100, 200. `again` is the Play method that started the cycle, so the step's position
// is read afresh each time.
Sequence UIGuidePanel::Bob(float baseY, float distance, void (UIGuidePanel::*again)()) {
  // Without a hand the step ends here and does not restart; it stays marked as started.
  if (!Guide) co_return;
  // The last cycle's tween may still have its final frame to run: it would pull the hand
  // away from where this cycle starts, a little further every cycle.
  KillHand(Guide);
  HandToY(baseY);
  Tweens::DOLocalMoveY(*Guide, baseY - distance, 0.5f).SetEase(engine::Ease::Linear);
  co_await Wait(0.5f);
  Tweens::DOLocalMoveY(*Guide, baseY, 0.5f).SetEase(engine::Ease::Linear);
  co_await Wait(0.5f);
  (this->*again)();  // starts this step over; the running one ends here
}

// Repeats through PlayThirdly: one second from the first cell to the fourth, then a jump back to
// the start.
Sequence UIGuidePanel::Slide() {
  if (!Guide) co_return;
  KillHand(Guide);  // else the last slide's final frame lands on the new slide's start
  HandTo(secondPos);
  Tweens::DOLocalMove(*Guide, {thirdlyEndPos.x, thirdlyEndPos.y, Guide->localPosition().z}, 1.0f)
      .SetEase(engine::Ease::Linear);
  co_await Wait(1.0f);
  PlayThirdly();
}

void UIGuidePanel::PlayFirst() {
  MarkStep(1);
  StartSequence(kStep1, Bob(firstPos.y, 100, &UIGuidePanel::PlayFirst));
}

void UIGuidePanel::StopFirst() {
  KillHand(Guide);
  StopSequence(kStep1);
}

// Sets the full position, not just y, because the hand comes from another step's x.
void UIGuidePanel::PlaySecond() {
  MarkStep(2);
  HandTo(secondPos);
  StartSequence(kStep2, Bob(secondPos.y, 50, &UIGuidePanel::PlaySecond));
}

void UIGuidePanel::StopSecond() {
  KillHand(Guide);
  StopAllSequences();
}

void UIGuidePanel::PlayThirdly() {
  MarkStep(3);
  StartSequence(kStep3, Slide());
}

void UIGuidePanel::StopThirdly() {
  KillHand(Guide);
  StopSequence(kStep3);
}

// Ends whatever was running by itself, so a slide left over from step 3 cannot pull the hand off
// the second dish.
void UIGuidePanel::PlayFour() {
  MarkStep(4);
  KillHand(Guide);
  StopAllSequences();
  HandTo(fourPos);
  StartSequence(kStep4, Bob(fourPos.y, 100, &UIGuidePanel::PlayFour));
}

void UIGuidePanel::StopFour() {
  KillHand(Guide);
  StopSequence(kStep4);
}

// GetFirePos has to run first; until then firePos is (0, 0) and the hand bobs at the overlay's
// centre.
void UIGuidePanel::PlayFire() {
  MarkStep(5);
  HandTo(firePos);
  StartSequence(kStep5, Bob(firePos.y, 100, &UIGuidePanel::PlayFire));
}

void UIGuidePanel::StopFire() {
  KillHand(Guide);
  StopSequence(kStep5);
}

// Starts no sequence and stops none: a bob still running keeps moving the hidden hand until it is
// stopped.
void UIGuidePanel::PlaySix() {
  MarkStep(6);
  screen_objects::Show(Guide, false);
  screen_objects::Show(LastTips, true);
}

// Only stores the position; if step 5 is already bobbing, the hand moves there when its next cycle
// starts.
void UIGuidePanel::GetFirePos(const Vector3& worldPosition) {
  firePos = guide_panels::CanvasPosition(rect.get(), worldPosition);
}

// Destroying the overlay comes last, after its members have been used; Start returns straight
// after calling this.
void UIGuidePanel::StopAll() {
  DataMgr::isPlayingGuide = false;
  KillHand(Guide);
  screen_objects::Show(LastTips, false);
  StopAllSequences();
  UIManager::Instance()->DestroyUI(UIName::UIGuidePanel);
}

// ---- UIGuidePanel2: drag mode ----

void UIGuidePanel2::OnAwake() {
  if (UIGame* game = UIGame::Current()) game->uiGuidePanel2 = this;
}

void UIGuidePanel2::OnDestoryUI() {
  UIGame* game = UIGame::Current();
  if (game && game->uiGuidePanel2 == this) game->uiGuidePanel2 = nullptr;
}

// The hand shows the move that works: from a food that fits the first ghost, where a press
// grabs it, onto the ghost's picture, where letting go fills it.
void UIGuidePanel2::Start() {
  const auto& targets = DataMgr::list_allDragModePutInTips;
  const ObjItems* target = targets.empty() ? nullptr : targets[0].get();
  const ObjItems* food = nullptr;
  // Takes the first food in list order that is not yet placed and that the target accepts. With no
  // target the condition fails for every food, so `food` stays null as well.
  for (const auto& f : DataMgr::list_create_Foods)
    if (f && target && !f->isPutIn && TargetTakesFood(target->data.index, f->data.index)) {
      food = f.get();
      break;
    }
  // Without a food and its ghost there is nothing to slide between.
  if (!food || !target) {
    StopAll();
    return;
  }
  firstPos = guide_panels::CanvasPosition(rect.get(), food->PictureCentre());
  secondPos = guide_panels::CanvasPosition(rect.get(), target->PictureCentre());
  if (Guide) Guide->SetLocalPosition({firstPos.x, firstPos.y, Guide->localPosition().z});
  PlayFirst();
}

Sequence UIGuidePanel2::Slide() {
  if (!Guide) co_return;
  Tweens::DOLocalMove(*Guide, {secondPos.x, secondPos.y, Guide->localPosition().z}, 1.0f)
      .SetEase(engine::Ease::Linear);
  co_await Wait(1.0f);
  PlayFirst();
}

// StopFirst also puts the hand back at firstPos, which is where Slide expects to begin.
void UIGuidePanel2::PlayFirst() {
  StopFirst();
  StartSequence(kStep1, Slide());
}

void UIGuidePanel2::StopFirst() {
  // The tween is killed before the hand is moved; otherwise its next frame would overwrite the
  // reset position.
  KillHand(Guide);
  if (Guide) Guide->SetLocalPosition({firstPos.x, firstPos.y, Guide->localPosition().z});
  StopSequence(kStep1);
}

void UIGuidePanel2::StopAll() {
  DataMgr::isPlayingGuide = false;
  KillHand(Guide);
  StopAllSequences();
  UIManager::Instance()->DestroyUI(UIName::UIGuidePanel2);
}

// ---- UIGuidePanel3: two boxes ----

namespace {

void ShowMarker(const engine::Ref<ObjItems>& box, bool show) {
  if (box && box->boxItemAni) screen_objects::Show(box->boxItemAni->GuideTips, show);
}

}  // namespace

void UIGuidePanel3::OnAwake() {
  if (UIGame* game = UIGame::Current()) game->uiGuidePanel3 = this;
}

void UIGuidePanel3::OnDestoryUI() {
  UIGame* game = UIGame::Current();
  if (game && game->uiGuidePanel3 == this) game->uiGuidePanel3 = nullptr;
}

void UIGuidePanel3::Start() {
  // Set before the call below, which does nothing while the flag is false.
  isPlayAni = true;
  PlayDoubleBoxGuide();
}

Sequence UIGuidePanel3::Blink() {
  if (DataMgr::list_create_Box.empty()) co_return;  // nothing to blink, and no endless restart
  for (const auto& box : DataMgr::list_create_Box) ShowMarker(box, false);
  // A copy: the list may change while the markers blink.
  const DataMgr::LevelObjects boxes = DataMgr::list_create_Box;
  // Each box's marker shows for half a second, so two boxes make a one-second cycle. An empty
  // entry shows nothing but still takes its half second.
  for (const auto& box : boxes) {
    ShowMarker(box, true);
    co_await Wait(0.5f);
    ShowMarker(box, false);
  }
  PlayDoubleBoxGuide();
}

void UIGuidePanel3::PlayDoubleBoxGuide() {
  if (isPlayAni) StartSequence("Blink", Blink());
}

void UIGuidePanel3::StopDoubleBoxGuide() {
  StopSequence("Blink");
  // A sequence stopped during its wait never reaches the line that hides the current marker, so
  // the markers are hidden here.
  for (const auto& box : DataMgr::list_create_Box) ShowMarker(box, false);
}
