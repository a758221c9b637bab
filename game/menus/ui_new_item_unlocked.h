#pragma once
// The unlock progress after a level: a bar runs from the level's start to its end percentage
// in 1 second; at 1.2 seconds the pop-up closes itself (below 100) or reveals the item and
// waits for its close button, which passes the interstitial gate. Closing hands over to the
// level controller's NextLevel.
//
// Closing is idempotent: the first close (the button's, or the self-close) wins, and once the
// button has begun a close the self-close is cancelled, so one completion moves on exactly once.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/level_token.h"
#include "game/core/ui_base.h"

class UINewItemUnlocked : public UIBase {
 public:
  static constexpr float kBarSeconds = 1.0f;
  static constexpr float kCompleteDelay = 1.2f;

  engine::Ref<engine::GameObject> Progress;  // the progress view
  engine::Ref<engine::GameObject> Content;   // the reveal view
  engine::Ref<engine::Slider> nextunlock;    // percent, 0 to 100
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Image> imgTarget;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtUnlockName;
  engine::Ref<engine::Image> imgUnlockSprite;
  ENGINE_FIELDS_WITH_BASE(UINewItemUnlocked, UIBase, Progress, Content, nextunlock, txtProgress, imgTarget,
                          btnClose, txtUnlockName, imgUnlockSprite)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;

  void ActiveNextUnlock();
  void OnComplete();
  // NextLevel (while the level this pop-up belongs to is still laid out), then the pop-up is
  // destroyed. Runs once; later calls do nothing.
  void CloseUI();
  // The close button: cancels the self-close and closes through the interstitial gate.
  void OnCloseClicked();

  bool closing() const { return closeBegun_; }

 private:
  void ShowPercent(float percent);
  bool closeBegun_ = false;
  bool closed_ = false;
  LevelToken level_ = LevelToken::Current();
};
