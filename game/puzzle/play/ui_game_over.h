#pragma once
// The coin completion screen: a random coin reward for the level just passed, doubled by a
// rewarded video; either way the game moves on to the next level.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UIGameOver : public UIBase {
 public:
  static constexpr int kMinCoin = 60, kMaxCoin = 80;

  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtCoin;
  engine::Ref<engine::Button> btnAD;
  float coin = 0;
  ENGINE_FIELDS_WITH_BASE(UIGameOver, UIBase, btnClose, txtCoin, btnAD)

  void OnAwake() override {}
  void OnEnableUI() override;
  void OnDestoryUI() override {}
  void Start() override;

  // Adds `times` x this showing's reward, saves, and moves on to the next level.
  void Grant(int times);
};
