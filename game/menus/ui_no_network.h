#pragma once
// The no-network dialog: holds the action that was waiting for the network and runs it once
// Try Again finds a connection.
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UINoNetwork : public UIBase {
 public:
  engine::Ref<engine::Transform> BG;
  engine::Ref<engine::Text> txtTitle, txtTips, txtTryAgain;
  engine::Ref<engine::Button> btnTryAgain;
  std::function<void()> callBack;
  ENGINE_FIELDS_WITH_BASE(UINoNetwork, UIBase, BG, txtTitle, txtTips, txtTryAgain, btnTryAgain)

  void OnAwake() override {}
  void OnEnableUI() override;
  void OnDestoryUI() override {}
  void Start() override;

  void SetCallback(std::function<void()> callback) { callBack = std::move(callback); }
  void OnFinished() {}
  void TryAgain();
};
