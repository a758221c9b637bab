/*
 * Holds the state of a short-lived number tip: SetTips stores the lifetime and start height and
 * then calls DoAnimator, which depends on both.
 */
#pragma once
// A floating "X {0}" number tip that rises and destroys itself.
#include "engine/math/types.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UIImgTxtTips : public UIBase {
 public:
  engine::Ref<engine::Transform> bg;
  engine::Ref<engine::Text> txtTips;
  float stayTime = 1;
  float posY = 0;
  ENGINE_FIELDS_WITH_BASE(UIImgTxtTips, UIBase, bg, txtTips, stayTime)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}

  void SetTips(float number, const engine::Vector3& position, float seconds);
  void DoAnimator();
};
