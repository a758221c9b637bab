/*
 * Turns event name templates into the names that are sent, and lists the templates by field name.
 * Fill looks for each placeholder and inserts text built from DataMgr's attribution flag and
 * current level, with the level tag also needing the level table. All returns the templates
 * unfilled, so a name taken from it still has to go through Fill.
 */
#include "game/online/sdk_custom_event_name.h"

#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/tables/level_config.h"

namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement is not scanned again and the
  // loop ends even if it contains the placeholder.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// A level number with a leading "0" below 10.
std::string TwoDigits(double number) {
  // 5 becomes "05" and 10 stays "10".
  return (number < 10 ? "0" : "") + engine::ToText(number);
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& SDKCustomEventName::All() {
// Pairs the field's name with its value, as in ("Rate", "rate_L%l"). Values are not unique, since
// StageUseTips and TipsLevel are both "Tips-level", so only the first part identifies an entry.
#define ENTRY(field) \
  { #field, field }
  static const std::vector<std::pair<std::string, std::string>> all = {
      ENTRY(LoginTimes),
      ENTRY(LoginTime),
      ENTRY(GoBackGround),
      ENTRY(StageEnter),
      ENTRY(StagePass),
      ENTRY(StageUseTips),
      ENTRY(StageUseSkip),
      ENTRY(MianAdGetBrainCoinClick),
      ENTRY(MianAdGetBrainCoinSuccess),
      ENTRY(TipsAdClick),
      ENTRY(TipAdSuccess),
      ENTRY(MainTipsAdClick),
      ENTRY(MainTipsSuccess),
      ENTRY(SkipAdClick),
      ENTRY(SkipAdSuccess),
      ENTRY(PassAdClick),
      ENTRY(PassAdSuccess),
      ENTRY(StageInterstitialReady),
      ENTRY(StageInterstitialAd),
      ENTRY(OpenShopBuyBrainCoin),
      ENTRY(StagePassStepOn),
      ENTRY(StagePassBelaud),
      ENTRY(BuyVip),
      ENTRY(LevelPassUseTime),
      ENTRY(TipsLevel),
      ENTRY(Rate),
      ENTRY(Gender),
      ENTRY(Language),
      ENTRY(AutoLanguage),
      ENTRY(RSPADRewRecover),
      ENTRY(RSPBonus),
      ENTRY(OpenGame),
      ENTRY(ShowOpenAd),
      ENTRY(TipsAddBrainAdClick),
      ENTRY(TipsAddBrainAdSuccess),
      ENTRY(GrandPrizeBegin),
      ENTRY(GrandPrizeComplete),
      ENTRY(NoMoneyInt),
      ENTRY(SpecialPassAd),
      ENTRY(SpecialEnterAd),
      ENTRY(UnlockModeAd),
      ENTRY(UnlockStageAd),
      ENTRY(FGameStart),
      ENTRY(FailurePlayAdClick),
      ENTRY(FailurePlayAdSuccess),
      ENTRY(SelectLevelAdClick),
      ENTRY(SelectLevelAdSuccess),
      ENTRY(PropAdClick),
      ENTRY(PropAdSuccess),
      ENTRY(PropIntAdClick),
      ENTRY(PropIntAdSuccess),
      ENTRY(UIGame_Home_IntAd_Click),
      ENTRY(UIGame_Home_IntAd_Success),
      ENTRY(UIGame_Restart_IntAd_Click),
      ENTRY(UIGame_Restart_IntAd_Success),
      ENTRY(UIGameOver_Restart_IntAd_Click),
      ENTRY(UIGameOver_Restart_IntAd_Success),
      ENTRY(UIGameOver_Next_IntAd_Click),
      ENTRY(UIGameOver_Next_IntAd_Success),
      ENTRY(UIGameOver_GetCoin_RewadAd_Click),
      ENTRY(UIGameOver_GetCoin_RewadAd_Success),
  };
#undef ENTRY
  return all;
}

std::string SDKCustomEventName::AttributionTag() {
  return DataMgr::isOrganic ? "O" : "P";
}

std::string SDKCustomEventName::LevelTag(double level) {
  // Only the level is padded, not the real level after the "L".
  return TwoDigits(level) + "L" + engine::ToText(LevelConfig::list.Get(level).RealLevel);
}

std::string SDKCustomEventName::Fill(const std::string& name) {
  std::string filled = name;
  // The searches here are more than a shortcut: the replacement is computed before ReplaceAll
  // runs, so without the check for %c even "LoginTime" would look up the current level and fail
  // when the table lacks it. For an organic install at level 5 with real level 7,
  // "%b-level%c-Enter" becomes "O-level05L7-Enter".
  if (filled.find("%b") != std::string::npos) ReplaceAll(filled, "%b", AttributionTag());
  if (filled.find("%c") != std::string::npos) ReplaceAll(filled, "%c", LevelTag(DataMgr::curLevel));
  // Inserts the bare level without padding: "rate_L%l" gives "rate_L5" at level 5.
  if (filled.find("%l") != std::string::npos) ReplaceAll(filled, "%l", engine::ToText(DataMgr::curLevel));
  return filled;
}
