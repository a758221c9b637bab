#pragma once
// The home screen: the unlock frontier and the coin balance, the frontier level laid out
// behind it in the 3D scene, and the ways into play, the level grid, settings, the VIP offer
// and the daily sign-in. Both ways out destroy it, so every return builds a fresh one.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UIStart : public UIBase {
 public:
  engine::Ref<engine::Button> btnSetting;
  engine::Ref<engine::Button> btnNotAD;
  engine::Ref<engine::Button> btnStart;
  engine::Ref<engine::Text> txtStart;  // the start button's label; the screen never writes it
  engine::Ref<engine::Button> btnSelectMode;
  engine::Ref<engine::Text> txtLevel;  // "LV.{frontier}"
  engine::Ref<engine::Text> txtCoin;
  engine::Ref<engine::Button> btnSignIn;
  engine::Ref<engine::Text> txtDay;  // "DAY.{frontier}"
  ENGINE_FIELDS_WITH_BASE(UIStart, UIBase, btnSetting, btnNotAD, btnStart, txtStart, btnSelectMode, txtLevel,
                          txtCoin, btnSignIn, txtDay)

  void OnAwake() override {}
  // The first-start check, the texts, and the game state back to Start.
  void OnEnableUI() override;
  void OnDestoryUI() override {}
  // The first run: buttons, texts, and the frontier level laid out behind the screen.
  void Start() override;

  // Handler of "OnPlayerDataChange": the three texts (nothing while the screen is hidden).
  void OnPlayerDataChange();
  void OnLanguegeChange() {}
  // The start button: plays the current level.
  void OnStart();
  // The level-grid button.
  void SelectMode();

 protected:
  // The screen follows "OnPlayerDataChange" whenever it is shown, also after the focus check
  // hid it and showed it again.
  void AddEventHandlers() override;
  void RemoveEventHandlers() override;

 private:
  // Sends the first-start event once per fresh record.
  static void FirstStartCheck();
};
