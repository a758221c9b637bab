#pragma once
// The box decoration offer, from level 6 on: its claim button earns the decoration editor with a
// rewarded video; its close button dismisses it behind the interstitial gate.
#include "engine/ui/button.h"
#include "game/core/ui_base.h"

class UIDiy : public UIBase {
 public:
  engine::Ref<engine::Button> btnClaim, btnClose;
  ENGINE_FIELDS_WITH_BASE(UIDiy, UIBase, btnClaim, btnClose)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;

  // The earned editor: the home screen goes, the put-in panel hides, the editor opens.
  static void OpenEditor();
};
