#pragma once
// The analytics event names, in declaration order. Three placeholders are filled from the
// current level and the install's attribution before a name is sent (Fill):
//   %b  "O" for an organic install (or no SDK answer yet), "P" otherwise
//   %c  the level tag: the current level with a leading 0 below 10, "L", its real level ("05L7")
//   %l  the current level ("5")
#include <string>
#include <vector>

class SDKCustomEventName {
 public:
  inline static const std::string LoginTimes = "LoginTimes";
  inline static const std::string LoginTime = "LoginTime";
  inline static const std::string GoBackGround = "GoBackGround";
  inline static const std::string StageEnter = "%b-level%c-Enter";
  inline static const std::string StagePass = "Pass-level";
  inline static const std::string StageUseTips = "Tips-level";
  inline static const std::string StageUseSkip = "Skip-level";
  inline static const std::string MianAdGetBrainCoinClick = "Tokens-level";
  inline static const std::string MianAdGetBrainCoinSuccess = "MianAdGetBrainCoinSuccess";
  inline static const std::string TipsAdClick = "TipsAdClick";
  inline static const std::string TipAdSuccess = "TipAdSuccess";
  inline static const std::string MainTipsAdClick = "MainTipsAdClick";
  inline static const std::string MainTipsSuccess = "MainTipsSuccess";
  inline static const std::string SkipAdClick = "SkipAdClick";
  inline static const std::string SkipAdSuccess = "SkipAdSuccess";
  inline static const std::string PassAdClick = "PassAdClick";
  inline static const std::string PassAdSuccess = "PassAdSuccess";
  inline static const std::string StageInterstitialReady = "Interstitial-ready";
  inline static const std::string StageInterstitialAd = "Interstitial-level";
  inline static const std::string OpenShopBuyBrainCoin = "Opentopup";
  inline static const std::string StagePassStepOn = "Dislike-level";
  inline static const std::string StagePassBelaud = "Like-level";
  inline static const std::string BuyVip = "BuyVip";
  inline static const std::string LevelPassUseTime = "%b-level%c-Pass";
  inline static const std::string TipsLevel = "Tips-level";
  inline static const std::string Rate = "rate_L%l";
  inline static const std::string Gender = "Gender";
  inline static const std::string Language = "Language";
  inline static const std::string AutoLanguage = "AutoLanguage";
  inline static const std::string RSPADRewRecover = "F_AD-Rew_RSP-Recover";
  inline static const std::string RSPBonus = "F_RSP-Bonus";
  inline static const std::string OpenGame = "OpenGame";
  inline static const std::string ShowOpenAd = "ShowOpenAd";
  inline static const std::string TipsAddBrainAdClick = "TipsAddBrainAdClick";
  inline static const std::string TipsAddBrainAdSuccess = "TipsAddBrainAdSuccess";
  inline static const std::string GrandPrizeBegin = "GrandPrizeBegin";
  inline static const std::string GrandPrizeComplete = "GrandPrizeComplete";
  inline static const std::string NoMoneyInt = "NoMoneyInt";
  inline static const std::string SpecialPassAd = "SpecialPassAd";
  inline static const std::string SpecialEnterAd = "SpecialEnterAd";
  inline static const std::string UnlockModeAd = "UnlockModeAd";
  inline static const std::string UnlockStageAd = "UnlockStageAd";
  inline static const std::string FGameStart = "F_GameStart";
  inline static const std::string FailurePlayAdClick = "FailurePlayAdClick";
  inline static const std::string FailurePlayAdSuccess = "FailurePlayAdSuccess";
  inline static const std::string SelectLevelAdClick = "SelectLevelAdClick";
  inline static const std::string SelectLevelAdSuccess = "SelectLevelAdSuccess";
  inline static const std::string PropAdClick = "PropAdClick";
  inline static const std::string PropAdSuccess = "PropAdSuccess";
  inline static const std::string PropIntAdClick = "PropIntAdClick";
  inline static const std::string PropIntAdSuccess = "PropIntAdSuccess";
  inline static const std::string UIGame_Home_IntAd_Click = "UIGame_Home_IntAd_Click";
  inline static const std::string UIGame_Home_IntAd_Success = "UIGame_Home_IntAd_Success";
  inline static const std::string UIGame_Restart_IntAd_Click = "UIGame_Restart_IntAd_Click";
  inline static const std::string UIGame_Restart_IntAd_Success = "UIGame_Restart_IntAd_Success";
  inline static const std::string UIGameOver_Restart_IntAd_Click = "UIGame_Restart_IntAd_Click";
  inline static const std::string UIGameOver_Restart_IntAd_Success = "UIGame_Restart_IntAd_Success";
  inline static const std::string UIGameOver_Next_IntAd_Click = "UIGame_Next_IntAd_Click";
  inline static const std::string UIGameOver_Next_IntAd_Success = "UIGame_Next_IntAd_Success";
  inline static const std::string UIGameOver_GetCoin_RewadAd_Click = "UIGameOver_GetCoin_RewadAd_Click";
  inline static const std::string UIGameOver_GetCoin_RewadAd_Success = "UIGameOver_GetCoin_RewadAd_Success";

  // Every field as (field name, value), in declaration order.
  static const std::vector<std::pair<std::string, std::string>>& All();

  // The name with every placeholder replaced from the current state (DataMgr.isOrganic and
  // DataMgr.curLevel); %c needs the current level in the level order.
  static std::string Fill(const std::string& name);
  // "O" for an organic install, "P" otherwise.
  static std::string AttributionTag();
  // The level with a leading 0 below 10, "L" and its real level: 5 (real 7) gives "05L7".
  // A level missing from the level order is an error (TableKeyError).
  static std::string LevelTag(double level);
};
