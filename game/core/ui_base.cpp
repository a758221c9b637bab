/*
 * Turns the engine's activation calls into the screen hooks and keeps the event handlers in step
 * with visibility. handlersAdded_ pairs each add with one remove, so a destroy that follows a hide
 * removes nothing twice, while OnDestoryUI does run again and has to bear it.
 */
#include "game/core/ui_base.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/core/data_mgr.h"

void UIBase::Awake() {
  canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
  OnAwake();
}

void UIBase::OnEnable() {
  if (DataMgr::curLevel != curLevel) {
    curLevel = DataMgr::curLevel;
    DoubleTipsNum = 1;
  }
  OnEnableUI();
  if (!handlersAdded_) {
    handlersAdded_ = true;
    AddEventHandlers();
  }
}

void UIBase::OnDisable() {
  DropEventHandlers();
  OnDestoryUI();
}

void UIBase::OnDestroy() {
  DropEventHandlers();
  OnDestoryUI();
}

void UIBase::DropEventHandlers() {
  if (!handlersAdded_) return;
  handlersAdded_ = false;
  RemoveEventHandlers();
}

void UIBase::OnPause() {
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void UIBase::OnResume() {
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

void UIBase::PlaySGAnimation(engine::SkeletonAnimation* skeleton, const std::string& animName, bool loop,
                             std::function<void()> funEnd, bool isReplace) {
  if (!skeleton) return;
  skeleton->timeScale = 1;
  skeleton->Initialize(true);
  std::string name = animName;
  // With isReplace, an animName of walk_left is played as "walk left".
  if (isReplace) std::replace(name.begin(), name.end(), '_', ' ');
  auto* entry = skeleton->SetAnimation(1, name, loop);
  engine::Ref<UIBase> self(this);
  acEnd = [self, funEnd] {
    if (!self) return;
    // Cleared before funEnd runs, so that funEnd can start another animation without its new
    // handler being wiped.
    self->acEnd = nullptr;
    if (funEnd) funEnd();
  };
  // The handler removes itself when it first runs.
  entry->SetCompleteOnce([self] {
    if (self && self->acEnd) {
      // A copy, because the handler empties acEnd while it runs and would otherwise destroy the
      // closure it is executing, funEnd included.
      auto handler = self->acEnd;
      handler();
    }
  });
}

void UIBase::StopAnim(engine::SkeletonAnimation* sg, int trackIndex, float mixDuration) {
  if (sg) sg->SetEmptyAnimation(trackIndex, mixDuration);
}

void UIBase::ResetAnim(engine::SkeletonAnimation* skeleton) {
  if (skeleton) skeleton->SetToSetupPose();
}
