/*
 * Holds the screen names as compile-time text, so that callers pass a constant instead of writing
 * the literal. A name handed to UIManager::OpenUI does three jobs: it completes the template path,
 * becomes the created object's name and serves as the key in the registry's map. Opening, hiding
 * and destroying a screen must therefore use the identical spelling, upper and lower case
 * included. The list at the end writes the literals out again instead of referring to the
 * constants, so the two must be changed together.
 */
#pragma once
// The names of the screens. A screen that exists bears the same name as its class and as its
// template "Prefabs/UI/<name>".
#include <array>
#include <string_view>

// A new screen needs its constant, its literal in All and a larger array size than 62. A size left
// too small fails to compile, as there are more initialisers than elements; a size raised without
// the literal compiles and leaves an empty string_view at the end.
struct UIName {
  static constexpr const char* UILoading = "UILoading";
  static constexpr const char* UILogin = "UILogin";
  static constexpr const char* UIMain = "UIMain";
  static constexpr const char* UIHome = "UIHome";
  static constexpr const char* UIGame = "UIGame";
  static constexpr const char* UISetting = "UISetting";
  // UITipsManager::ShowTips opens this screen itself, as a pop-up, when no toast screen has
  // registered yet, and holds the text until it does.
  static constexpr const char* UITips = "UITips";
  static constexpr const char* UIShop = "UIShop";
  static constexpr const char* UIRank = "UIRank";
  static constexpr const char* UINickNameTip = "UINickNameTip";
  static constexpr const char* UISuccessfulGot = "UISuccessfulGot";
  static constexpr const char* UIPanelTips = "UIPanelTips";
  static constexpr const char* UIAreYouSure = "UIAreYouSure";
  static constexpr const char* UINoNetwork = "UINoNetwork";
  static constexpr const char* UIChangeName = "UIChangeName";
  static constexpr const char* UIDailyReward = "UIDailyReward";
  static constexpr const char* UIUpdate = "UIUpdate";
  // The analytics keys in ad_gates.cpp, such as UIRate_Close_IntAd_Click, spell the name out
  // themselves, so changing this constant does not change them.
  static constexpr const char* UIRate = "UIRate";
  static constexpr const char* UISwitchAccountTip = "UISwitchAccountTip";
  static constexpr const char* UISetting_Language = "UISetting_Language";
  static constexpr const char* UIReceiveReward = "UIReceiveReward";
  static constexpr const char* UICongratulations = "UICongratulations";
  static constexpr const char* UIPassStageGifts = "UIPassStageGifts";
  // OpenLevel does not use this constant: it joins DataPath::UILevel and the real level number,
  // and loads the template from DataPath::LevelUIPath.
  static constexpr const char* UILevel = "UILevel";
  static constexpr const char* UILevelPass = "UILevelPass";
  static constexpr const char* UIStageList = "UIStageList";
  static constexpr const char* UILevelTips = "UILevelTips";
  static constexpr const char* UIVip = "UIVip";
  static constexpr const char* UIGender = "UIGender";
  static constexpr const char* UIInterstitialAdsTip = "UIInterstitialAdsTip";
  static constexpr const char* UISelectMode = "UISelectMode";
  static constexpr const char* UISelectLevel = "UISelectLevel";
  // UIManager falls back to this screen, after hiding the others, when a level is not in the level
  // table or its template cannot be loaded. Its own template has to exist, since OpenUI raises an
  // error for a missing one.
  static constexpr const char* UIStart = "UIStart";
  static constexpr const char* UIUnlockMode = "UIUnlockMode";
  static constexpr const char* UIUnlockStageTips = "UIUnlockStageTips";
  static constexpr const char* UIFeedback = "UIFeedback";
  static constexpr const char* UILevelSelectTips = "UILevelSelectTips";
  static constexpr const char* UINoAdsTips = "UINoAdsTips";
  static constexpr const char* UISpecialStageList = "UISpecialStageList";
  // The capital K is part of the value; changing the spelling here alone would make OpenUI look
  // for another template.
  static constexpr const char* UISKip = "UISKip";
  static constexpr const char* UIToken = "UIToken";
  static constexpr const char* UIViewTips = "UIViewTips";
  static constexpr const char* UIUnlockModeByAd = "UIUnlockModeByAd";
  static constexpr const char* UIUnlockedModeTIps = "UIUnlockedModeTIps";
  static constexpr const char* UIUnlockSpecialLevel = "UIUnlockSpecialLevel";
  static constexpr const char* UILevelFailure = "UILevelFailure";
  static constexpr const char* UILastLevelTips = "UILastLevelTips";
  static constexpr const char* UIGameOver = "UIGameOver";
  static constexpr const char* UIAchievement = "UIAchievement";
  static constexpr const char* UIContinueGame = "UIContinueGame";
  static constexpr const char* UIProp = "UIProp";
  static constexpr const char* UIConfirmDelete = "UIConfirmDelete";
  static constexpr const char* UIWarning = "UIWarning";
  static constexpr const char* UIGuidePanel = "UIGuidePanel";
  static constexpr const char* UIGuidePanel2 = "UIGuidePanel2";
  static constexpr const char* UIGuidePanel3 = "UIGuidePanel3";
  static constexpr const char* UIRewardsAniPanel = "UIRewardsAniPanel";
  static constexpr const char* UISelectColor = "UISelectColor";
  static constexpr const char* UINewItemUnlocked = "UINewItemUnlocked";
  static constexpr const char* UISignIn = "UISignIn";
  static constexpr const char* UIDiy = "UIDiy";
  static constexpr const char* UISurprisedCoin = "UISurprisedCoin";

  // Every name, in declaration order.
  static constexpr std::array<std::string_view, 62> All = {
      "UILoading",
      "UILogin",
      "UIMain",
      "UIHome",
      "UIGame",
      "UISetting",
      "UITips",
      "UIShop",
      "UIRank",
      "UINickNameTip",
      "UISuccessfulGot",
      "UIPanelTips",
      "UIAreYouSure",
      "UINoNetwork",
      "UIChangeName",
      "UIDailyReward",
      "UIUpdate",
      "UIRate",
      "UISwitchAccountTip",
      "UISetting_Language",
      "UIReceiveReward",
      "UICongratulations",
      "UIPassStageGifts",
      "UILevel",
      "UILevelPass",
      "UIStageList",
      "UILevelTips",
      "UIVip",
      "UIGender",
      "UIInterstitialAdsTip",
      "UISelectMode",
      "UISelectLevel",
      "UIStart",
      "UIUnlockMode",
      "UIUnlockStageTips",
      "UIFeedback",
      "UILevelSelectTips",
      "UINoAdsTips",
      "UISpecialStageList",
      "UISKip",
      "UIToken",
      "UIViewTips",
      "UIUnlockModeByAd",
      "UIUnlockedModeTIps",
      "UIUnlockSpecialLevel",
      "UILevelFailure",
      "UILastLevelTips",
      "UIGameOver",
      "UIAchievement",
      "UIContinueGame",
      "UIProp",
      "UIConfirmDelete",
      "UIWarning",
      "UIGuidePanel",
      "UIGuidePanel2",
      "UIGuidePanel3",
      "UIRewardsAniPanel",
      "UISelectColor",
      "UINewItemUnlocked",
      "UISignIn",
      "UIDiy",
      "UISurprisedCoin",
  };
};
