#include "game/online/ad_gates.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/audio_mgr.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/net_work_manager.h"
#include "game/core/tool.h"
#include "game/core/ui_tips_manager.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"
#include "game/tables/level_config.h"

namespace AdSites {

using Names = SDKCustomEventName;

// The pop-up tests its own level before NextLevel, and goes away in any case.
const InterstitialSite UnlockClose{
    .name = "UnlockClose", .successKey = "UINewItemUnlocked_Close_IntAd_Success", .levelBound = false};
const InterstitialSite PropClose{.name = "PropClose",
                                 .clickKey = Names::PropIntAdClick,
                                 .successKey = Names::PropIntAdSuccess,
                                 .levelBound = false};
const InterstitialSite RateClose{.name = "RateClose",
                                 .clickKey = "UIRate_Close_IntAd_Click",
                                 .successKey = "UIRate_Close_IntAd_Success",
                                 .levelBound = false};
const InterstitialSite SurprisedClaim{.name = "SurprisedClaim",
                                      .clickKey = "UISurprisedCoin_Claim_IntAd_Click",
                                      .successKey = "UISurprisedCoin_Claim_IntAd_Success",
                                      .levelBound = false};
const InterstitialSite DiyClose{.name = "DiyClose",
                                .clickKey = "UISurprisedCoin_Claim_IntAd_Click",
                                .successKey = "UISurprisedCoin_Claim_IntAd_Success",
                                .levelBound = false};
const InterstitialSite LevelBar{.name = "LevelBar", .successKey = Names::PropIntAdSuccess};
const InterstitialSite DragModeComplete{
    .name = "DragModeComplete", .successKey = "UIGame_GameOver_IntAd_Success", .skipsOrganic = true};
const InterstitialSite SliderDrag{.name = "SliderDrag",
                                  .successKey = Names::PropIntAdSuccess,
                                  .skipsOrganic = true,
                                  .minLevel = 3,
                                  .oncePerLevel = true,
                                  .dialogWhenOffline = false};
const InterstitialSite BoxRecycle{.name = "BoxRecycle", .successKey = "BtnReycleBox_IntAd_Success"};
const InterstitialSite GameOverNext{.name = "GameOverNext",
                                    .clickKey = Names::UIGameOver_Next_IntAd_Click,
                                    .successKey = Names::UIGameOver_Next_IntAd_Success,
                                    .restartsLevelClock = true};

InterstitialSite LevelPassContinue(double level) {
  // The level tag of every analytics name; a level the level order lacks (which no screen
  // should reach) keeps its own number as its real level rather than stop the screen's close.
  const std::string tag = LevelConfig::list.Contains(level)
                              ? Names::LevelTag(level)
                              : Tool::NumberFormat(level) + "L" + engine::ToText(level);
  return {.name = "LevelPassContinue",
          .clickKey = Names::StageInterstitialReady + tag,
          .successKey = Names::StageInterstitialAd + tag,
          .testsShowIntADS = false,
          .minLevel = 2,
          .level = level,  // the level the screen shows, whatever the current level is by now
          .restartsLevelClock = true};
}

const RewardedSite PropClaim{
    .name = "PropClaim", .clickKey = Names::PropAdClick, .successKey = Names::PropAdSuccess};
const RewardedSite SignInNextDay{.name = "SignInNextDay",
                                 .clickKey = Names::UIGameOver_GetCoin_RewadAd_Click,
                                 .successKey = Names::UIGameOver_GetCoin_RewadAd_Success};
const RewardedSite DiyClaim{
    .name = "DiyClaim", .clickKey = "UIDiy_Claim_RewadAd_Click", .successKey = "UIDiy_Claim_RewadAd_Success"};
const RewardedSite GameOverDoubleCoin{.name = "GameOverDoubleCoin",
                                      .clickKey = Names::UIGameOver_GetCoin_RewadAd_Click,
                                      .successKey = Names::UIGameOver_GetCoin_RewadAd_Success,
                                      .levelBound = true};
const RewardedSite LevelPassReward{
    .name = "LevelPassReward", .clickKey = Names::PassAdClick, .successKey = Names::PassAdSuccess};

}  // namespace AdSites

namespace {

// Gives the music back when the application regains its focus after an advertisement took
// it: a rewarded video closed without being earned has no callback of its own.
class AdMusicGuard : public engine::Component {
 public:
  bool armed = false;
  bool focusLost = false;

  void OnApplicationFocus(bool hasFocus) override {
    if (!armed) return;
    if (!hasFocus) {
      focusLost = true;
      return;
    }
    if (!focusLost) return;
    armed = focusLost = false;
    AdGates::RestorePlayerMusic();
  }
};

// Whether the site's own tests allow an advertisement now.
bool SiteAllows(const InterstitialSite& site, bool extraPrecondition) {
  if (site.testsShowIntADS && !DataMgr::showIntADS) return false;
  if (DataMgr::playerData.isVip) return false;
  if (site.skipsOrganic && DataMgr::isOrganic.load()) return false;
  if ((site.level > 0 ? site.level : DataMgr::curLevel) < site.minLevel) return false;
  if (site.oncePerLevel && DataMgr::curLevelPlaySliderIntAD) return false;
  return extraPrecondition;
}

// The continuation as it may run later: only while its level lives.
std::function<void()> Deferred(const LevelToken& token, std::function<void()> continuation) {
  return [token, continuation = std::move(continuation)] {
    if (continuation && token.alive()) continuation();
  };
}

// What the SDK's thread calls to hand a step to the main thread. The step waits in a slot that
// the main thread empties as it runs it: the SDK keeps its newest listener referenced long
// after the close, and that listener must not keep the game's objects (the continuation's
// handles) alive. Only the main thread touches the slot's contents.
std::function<void()> MainThreadStep(std::function<void()> step) {
  auto slot = std::make_shared<std::function<void()>>(std::move(step));
  return [slot] {
    EventManager::Dispatch([slot] {
      auto run = std::exchange(*slot, nullptr);
      if (run) run();
    });
  };
}

LevelToken TokenFor(bool levelBound) {
  return levelBound ? LevelToken::Current() : LevelToken::Unbound();
}

}  // namespace

void AdGates::MuteForAd() {
  AudioMgr::SetBGMMute(true);
  AudioMgr* mgr = AudioMgr::This.get();
  if (!mgr) return;
  auto* guard = mgr->gameObject().GetComponent<AdMusicGuard>();
  if (!guard) guard = mgr->gameObject().AddComponent<AdMusicGuard>();
  guard->armed = true;
  guard->focusLost = false;
}

void AdGates::RestorePlayerMusic() {
  AudioMgr::SetBGMMute(DataMgr::playerData.isBGMMute);
}

GateOutcome AdGates::Interstitial(const InterstitialSite& site, std::function<void()> continuation,
                                  bool extraPrecondition) {
  if (!SiteAllows(site, extraPrecondition)) {
    if (continuation) continuation();
    return GateOutcome::ContinuedAtOnce;
  }
  const std::string version = DataMgr::GetVer();
  if (!site.clickKey.empty()) QuarnelApp::CustomEvent(site.clickKey, version);
  const LevelToken token = TokenFor(site.levelBound);
  if (QuarnelApp::InterstitialIsReady(site.successKey)) {
    QuarnelApp::CustomEvent(site.successKey, version);
    if (site.oncePerLevel) DataMgr::curLevelPlaySliderIntAD = true;
    MuteForAd();
    auto onMain = [token, continuation = std::move(continuation), restartsClock = site.restartsLevelClock] {
      RestorePlayerMusic();
      if (!token.alive()) return;
      if (restartsClock) DataMgr::levelStartTime = static_cast<double>(Tool::GetDateTimeNow());
      if (continuation) continuation();
    };
    // The close arrives on the SDK's thread, which only hands the step to the main thread.
    auto listener = OnIntersListener::Create([step = MainThreadStep(std::move(onMain))] { step(); });
    QuarnelApp::ShowInterstitialAd(site.successKey, listener);
    return GateOutcome::ShowingAd;
  }
  const bool online = NetWorkManager::Instance && NetWorkManager::Instance->CheckNetWork();
  if (!online) {
    if (!site.dialogWhenOffline) return GateOutcome::Skipped;
    if (NetWorkManager::Instance) {
      NetWorkManager::Instance->OpenUINoNetwork(Deferred(token, std::move(continuation)));
      return GateOutcome::WaitingForNetwork;
    }
  }
  if (continuation) continuation();
  return GateOutcome::ContinuedAtOnce;
}

GateOutcome AdGates::Rewarded(const RewardedSite& site, std::function<void()> grant) {
  // Read on the main thread: the reward callback runs on the SDK's thread and may not touch
  // the player record.
  const std::string version = DataMgr::GetVer();
  QuarnelApp::CustomEvent(site.clickKey, version);
  if (QuarnelApp::RewardAdIsReady(site.successKey)) {
    MuteForAd();
  } else if (UITipsManager::Instance) {
    UITipsManager::Instance->ShowTips("NO ADS!", 1);
  }
  auto onMain = [token = TokenFor(site.levelBound), grant = std::move(grant)] {
    RestorePlayerMusic();
    if (grant && token.alive()) grant();
  };
  auto listener = OnRewardListener::Create(
      [successKey = site.successKey, version, step = MainThreadStep(std::move(onMain))](double) {
        QuarnelApp::CustomEvent(successKey, version);
        step();
      });
  QuarnelApp::ShowRewardVideoAd(site.successKey, listener);
  return GateOutcome::ShowingAd;
}
