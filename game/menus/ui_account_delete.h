#pragma once
// Account deletion: the "are you sure" warning, then the confirmation that waits, checks the
// connection, reports the advertising id, resets the player's progress and quits.
#include "engine/sequence/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UIWarning : public UIBase {
 public:
  engine::Ref<engine::Text> txtTitle, txtWarning;
  engine::Ref<engine::Button> btnyes, btnno;
  ENGINE_FIELDS_WITH_BASE(UIWarning, UIBase, txtTitle, txtWarning, btnyes, btnno)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;
};

class UIConfirmDelete : public UIBase {
 public:
  static constexpr float kWaitSeconds = 5;
  static constexpr const char* kDeletedMessage =
      "Your account is deleted and all your progress is lost. Click [OK] to close the game.";
  static constexpr const char* kOfflineMessage = "Please connect with the internet to retry!";

  engine::Ref<engine::Transform> BG;
  engine::Ref<engine::Text> txtLoading, txtTitle, txtMessage;
  engine::Ref<engine::Button> btnyes;
  bool checkIsHandNetWork = false;
  ENGINE_FIELDS_WITH_BASE(UIConfirmDelete, UIBase, BG, txtLoading, txtTitle, txtMessage, btnyes)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;

  void ActiveBG();
  void BtnOk();

  // Deletion needs the network and a known advertising id (the event names the id).
  static bool CanDelete();
  // The progress a deleted account loses; settings, decorations and the calendar stay.
  static void ResetProgress();

 private:
  engine::Sequence WaitThenShow();
};
