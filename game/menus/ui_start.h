#pragma once
// The home screen. For now it shows the title, the coin count and the start button; the
// level road behind it comes with the puzzle screens.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UIStart : public UIBase {
 public:
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtCoin;
  engine::Ref<engine::Button> btnStart;
  ENGINE_FIELDS_WITH_BASE(UIStart, UIBase, txtTitle, txtCoin, btnStart)

  void OnAwake() override {}
  void OnEnableUI() override { Refresh(); }
  void OnDestoryUI() override {}

 protected:
  void AddEventHandlers() override;
  void RemoveEventHandlers() override;

 private:
  void Refresh();
};
