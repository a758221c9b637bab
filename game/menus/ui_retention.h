#pragma once
// The retention pop-ups: the one-time coin surprise after level 2, which leads through an
// optional interstitial to the rating dialog; the rating dialog (five stars to the store review,
// fewer to the feedback dialog); the feedback dialog; and the props offer.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UISurprisedCoin : public UIBase {
 public:
  engine::Ref<engine::Text> txtTitle, txtCoin, txtTips;
  engine::Ref<engine::Button> btnClaim;
  ENGINE_FIELDS_WITH_BASE(UISurprisedCoin, UIBase, txtTitle, txtCoin, txtTips, btnClaim)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;
  // Opens the rating dialog and goes.
  void CloseUI();
};

class UIRate : public UIBase {
 public:
  engine::Ref<engine::Text> txtTitle, txtTips, txtOk;
  engine::Ref<engine::Transform> trsBtnStarsGrid;  // the five star buttons, in order
  engine::Ref<engine::Button> btnOk, btnClose;
  std::vector<engine::Ref<engine::Button>> btnStars;
  std::vector<engine::Ref<engine::Image>> imgStars;
  int num = 0;  // stars chosen
  ENGINE_FIELDS_WITH_BASE(UIRate, UIBase, txtTitle, txtTips, txtOk, trsBtnStarsGrid, btnOk, btnClose)

  void OnAwake() override;
  void OnEnableUI() override { GetStars(0); }
  void OnDestoryUI() override {}
  void Start() override;

  // Lights the first `index` stars; OK is pressable once a star is chosen.
  void GetStars(int index);
  void Rate();
  void CloseUI();
};

class UIFeedback : public UIBase {
 public:
  engine::Ref<engine::Text> txtTitle, txtPlaceholder, txtSubmit;
  engine::Ref<engine::Button> btnClose, btnSubmit;
  engine::Ref<engine::InputField> inputComment;
  ENGINE_FIELDS_WITH_BASE(UIFeedback, UIBase, txtTitle, txtPlaceholder, txtSubmit, btnClose, btnSubmit,
                          inputComment)

  void OnAwake() override {}
  void OnEnableUI() override;
  void OnDestoryUI() override {}
  void Start() override;
};

class UIProp : public UIBase {
 public:
  engine::Ref<engine::Text> txtTitle, txtTips, txtRestart;
  engine::Ref<engine::Button> btnClaim, btnClose;
  ENGINE_FIELDS_WITH_BASE(UIProp, UIBase, txtTitle, txtTips, txtRestart, btnClaim, btnClose)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;

  void InitData();
  static void GetProp();
  void CloseThisPanel();
};
