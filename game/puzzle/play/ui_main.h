#pragma once
// The in-level bar: coin balance, the day (the current level), return, restart, undo (click
// mode only), the recycle button of the box in hand, and a tip naming the item the previous
// level unlocked. Return, restart and every fifth undo pass the interstitial gate; each then
// closes the tutorial overlays and asks the level controller.
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UIMain : public UIBase {
 public:
  engine::Ref<engine::Button> btnReturn;
  engine::Ref<engine::Text> txtCoin;
  engine::Ref<engine::Button> btnRestart;
  engine::Ref<engine::Button> btnReBack;      // click mode only
  engine::Ref<engine::Button> btnRecycleBox;  // shown while a box is in hand
  int clickBtnIndex = 0;                      // the action behind the gate: 0 return, 1 restart, 2 undo
  engine::Ref<engine::Text> txtDay;
  int clickbtnReBackNum = 0;  // undo clicks since the last undo advertisement (this level)
  engine::Ref<engine::Transform> trsDesign;
  engine::Ref<engine::Image> imgDesign;
  engine::Ref<engine::Text> txtDesignTips;

  ENGINE_FIELDS_WITH_BASE(UIMain, UIBase, btnReturn, txtCoin, btnRestart, btnReBack, btnRecycleBox, txtDay,
                          trsDesign, imgDesign, txtDesignTips)

  static constexpr int kReturn = 0;
  static constexpr int kRestart = 1;
  static constexpr int kUndo = 2;
  static constexpr int kUndosPerAdvertisement = 5;

  // The in-level bar while one exists.
  static UIMain* Current();

  void OnAwake() override {}
  void OnEnableUI() override;
  void OnDestoryUI() override {}
  // First run: becomes the current bar, wires the buttons.
  void Start() override;
  void OnDestroy() override;

  // The put-in controller shows the recycle button once a box is lifted, hides it once recycled.
  void ActiveBtnBoxRecycleBox();
  void HideBtnBoxRecycleBox();
  // The recycle button: the put-in controller's recycle request.
  void BtnReycleBox();
  // The coin and day texts.
  void OnPlayerDataChange();
  // The design tip for the item the previous level completed.
  void ActiveDesignTips();
  // The interstitial gate before the chosen action, then CloseThisPanel.
  void PlayIntAD();
  // Closes the tutorial overlays, then return home, restart or undo by clickBtnIndex.
  void CloseThisPanel();

  // The three button handlers; each acts only while the level is being played.
  void OnBtnReturn();
  void OnBtnRestart();
  void OnBtnReBack();

 protected:
  void AddEventHandlers() override;
  void RemoveEventHandlers() override;

 private:
  void OnLanguageChange() {}

  inline static engine::Ref<UIMain> current_;
};
