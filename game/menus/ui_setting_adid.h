#pragma once
// The small advertising-id panel: the id with its copy button and the entry to account
// deletion; a deleted account shows none of them. While the SDK has not told the id yet the
// line shows a placeholder and follows the answer when it comes.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UISettingADID : public UIBase {
 public:
  engine::Ref<engine::Text> txtADID;
  engine::Ref<engine::Button> btnADID, btnDelete;
  ENGINE_FIELDS_WITH_BASE(UISettingADID, UIBase, txtADID, btnADID, btnDelete)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;
  void Update() override;

 private:
  bool waitingForId_ = false;
};
