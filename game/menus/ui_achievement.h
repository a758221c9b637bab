/*
 * Declares a small panel whose count text is filled in OnEnableUI and whose close button is wired
 * in Start; either reference may be unset.
 */
#pragma once
// Shows the player's achievement count.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UIAchievement : public UIBase {
 public:
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtAchievement;
  ENGINE_FIELDS_WITH_BASE(UIAchievement, UIBase, txtTitle, btnClose, txtAchievement)

  void OnAwake() override {}
  void OnEnableUI() override;
  void OnDestoryUI() override {}
  void Start() override;
};
