#pragma once
// A banner counting down to an interstitial advertisement from 3 to 0; it closes itself.
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UIInterstitialAdsTip : public UIBase {
 public:
  engine::Ref<engine::Text> txtTips;
  int cd = 3;
  float deltaTime = 0;
  ENGINE_FIELDS_WITH_BASE(UIInterstitialAdsTip, UIBase, cd)

  void OnAwake() override;
  void OnEnableUI() override;
  void OnDestoryUI() override;
  void Update() override;

 private:
  void ShowCount();
};
