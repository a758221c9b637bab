/*
 * Checks when an ad gate shows an advertisement, continues at once, waits for the network or gives
 * up, and when the caller's continuation runs. The tests set the static DataMgr flags, the
 * simulated SDK's readiness and the network state, pass a site to AdGates::Interstitial or
 * AdGates::Rewarded, then read the outcome, the SDK's logs and the music's mute state. What
 * follows a closed ad or an earned reward arrives over the main-thread queue, so CloseAd and
 * GrantReward are followed by Run before the results are read. The flags outlive a test, so the
 * fixture sets them both before and after.
 */
#include "game/online/ad_gates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "../core/screen_fixture.h"
#include "engine/audio/audio_source.h"
#include "game/core/audio_mgr.h"
#include "game/core/data_mgr.h"
#include "game/menus/ui_no_network.h"
#include "sdk/simulated_sdk.h"

namespace {

using engine::Application;
using engine::NetworkReachability;

// A scene with the screens, the sound manager and the simulated SDK; ads stay up until closed.
class AdGatesTest : public ScreenTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, as the SDK below follows its engine.
    ScreenTest::SetUp();
    sdk_sim::Settings settings;
    settings.adDuration = -1;
    sdk.emplace(settings);
    sdk->FollowEngine(engine);
    audio = engine::GameObject::Create("AudioMgr")->AddComponent<AudioMgr>();
    // From here on the state lets every ordinary gate through: interstitials on, no VIP, not
    // organic, and level 5, which is above the slider's minimum of 3. A test then changes just
    // what it is about.
    DataMgr::playerData = PlayerData{};
    DataMgr::showIntADS = true;
    DataMgr::isOrganic = false;
    DataMgr::curLevel = 5;
    DataMgr::curLevelPlaySliderIntAD = false;
    // Drops what start-up logged, so a test sees only its own events and calls.
    sdk->ClearLogs();
  }
  void TearDown() override {
    AudioMgr::This.reset();
    DataMgr::playerData = PlayerData{};
    DataMgr::showIntADS = true;
    DataMgr::isOrganic = true;
    DataMgr::curLevel = 0;
    DataMgr::curLevelPlaySliderIntAD = false;
    // The SDK follows the base fixture's engine, so it goes before the base is torn down.
    sdk.reset();
    ScreenTest::TearDown();
  }
  // Frames with the main-thread queues drained, as the game manager does each frame.
  void Run(int frames = 2) {
    // The queue is drained after the tick, so work queued during a frame runs in that same pass.
    for (int i = 0; i < frames; ++i) {
      engine.Tick(1.0f / 60);
      EventManager::MainThreadCall();
    }
  }
  void SetReady(const std::string& key, bool ready) {
    sdk->SetSetting("ready." + key, ready ? "true" : "false");
  }
  void SetOnline(bool online) {
    Application::SetInternetReachability(online ? NetworkReachability::ViaCarrierData
                                                : NetworkReachability::NotReachable);
  }
  std::vector<std::string> Events() const { return sdk->EventLines(); }
  // True when the SDK was asked to show this key, even if no ad was ready. The closing quote
  // belongs to the prefix, so a key does not match a longer one that starts the same way.
  bool Shown(const std::string& key) const {
    auto calls = sdk->CallLines();
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& line) {
      return line.rfind("ShowInterstitialAd \"" + key + "\"", 0) == 0 ||
             line.rfind("ShowRewardVideoAd \"" + key + "\"", 0) == 0;
    });
  }
  // Without a music source this answers false.
  bool MusicMuted() const { return audio->bgSource && audio->bgSource->mute(); }
  std::string Ver() const { return DataMgr::GetVer(); }

  // Optional, so that SetUp can build it with its settings and TearDown can destroy it at a chosen
  // moment.
  std::optional<sdk_sim::SimulatedSdk> sdk;
  AudioMgr* audio = nullptr;
};

struct SiteCase {
  const char* what;
  const InterstitialSite* site;
};

// The level-pass site is not listed: it is built for a given level and ignores the
// interstitials-off verdict, so it has a test of its own.
const SiteCase kSites[] = {
    {"UnlockClose", &AdSites::UnlockClose},
    {"PropClose", &AdSites::PropClose},
    {"RateClose", &AdSites::RateClose},
    {"SurprisedClaim", &AdSites::SurprisedClaim},
    {"DiyClose", &AdSites::DiyClose},
    {"LevelBar", &AdSites::LevelBar},
    {"DragModeComplete", &AdSites::DragModeComplete},
    {"SliderDrag", &AdSites::SliderDrag},
    {"BoxRecycle", &AdSites::BoxRecycle},
    {"GameOverNext", &AdSites::GameOverNext},
};

// The matrix of the base tests: interstitials off, VIP, ready or not, online or not.
struct MatrixCase {
  const char* what;
  bool showIntADS, vip, ready, online;
  GateOutcome expected;  // for a site with the no-network dialog
  // The click event goes out once the off and VIP tests are passed, even with no ad ready; the
  // success event needs an ad that is shown.
  bool clickSent, successSent;
};

// The rows show the order of the tests: off or VIP continues at once whatever else holds, then a
// ready ad shows even offline, and the network decides only when no ad is ready.
const MatrixCase kMatrix[] = {
    {"off", false, false, true, true, GateOutcome::ContinuedAtOnce, false, false},
    {"vip", true, true, true, true, GateOutcome::ContinuedAtOnce, false, false},
    {"off and vip", false, true, true, false, GateOutcome::ContinuedAtOnce, false, false},
    {"ready online", true, false, true, true, GateOutcome::ShowingAd, true, true},
    {"ready offline", true, false, true, false, GateOutcome::ShowingAd, true, true},
    {"none online", true, false, false, true, GateOutcome::ContinuedAtOnce, true, false},
    {"none offline", true, false, false, false, GateOutcome::WaitingForNetwork, true, false},
};

TEST_F(AdGatesTest, EveryInterstitialSiteFollowsTheMatrix) {
  for (const SiteCase& s : kSites) {
    for (const MatrixCase& m : kMatrix) {
      SCOPED_TRACE(std::string(s.what) + " / " + m.what);
      const InterstitialSite& site = *s.site;
      DataMgr::showIntADS = m.showIntADS;
      DataMgr::playerData.isVip = m.vip;
      // A once-per-level site sets this flag when it shows, so without the reset the "ready
      // online" row would make the "ready offline" row skip its ad.
      DataMgr::curLevelPlaySliderIntAD = false;
      // Readiness is looked up by the success key, the same key the ad is shown under.
      SetReady(site.successKey, m.ready);
      SetOnline(m.online);
      sdk->ClearLogs();
      int runs = 0;
      GateOutcome outcome = AdGates::Interstitial(site, [&] { ++runs; });

      GateOutcome expected = m.expected;
      // A site without the dialog gives Skipped when offline with no ad, and then the continuation
      // does not run at all.
      if (expected == GateOutcome::WaitingForNetwork && !site.dialogWhenOffline)
        expected = GateOutcome::Skipped;
      EXPECT_EQ(outcome, expected);
      const auto events = Events();
      // Exactly one event must match, so a click sent twice fails as well as one not sent. A site
      // with an empty click key is expected to send none.
      const bool click = !site.clickKey.empty() &&
                         std::count(events.begin(), events.end(), site.clickKey + "=" + Ver()) == 1;
      EXPECT_EQ(click, m.clickSent && !site.clickKey.empty());
      const bool success = std::count(events.begin(), events.end(), site.successKey + "=" + Ver()) == 1;
      EXPECT_EQ(success, m.successSent);
      EXPECT_EQ(Shown(site.successKey), m.successSent);
      // Only ContinuedAtOnce runs the continuation inside the call; the other outcomes run it
      // later or not at all.
      EXPECT_EQ(runs, expected == GateOutcome::ContinuedAtOnce ? 1 : 0);

      if (outcome == GateOutcome::ShowingAd) {
        EXPECT_TRUE(MusicMuted());
        if (site.oncePerLevel) {
          EXPECT_TRUE(DataMgr::curLevelPlaySliderIntAD);  // set when shown
        }
        Run();
        EXPECT_EQ(runs, 0);  // the continuation waits for the close
        sdk->CloseAd();
        Run();
        EXPECT_FALSE(MusicMuted());
        EXPECT_EQ(runs, 1);
      }
      if (outcome == GateOutcome::WaitingForNetwork) {
        auto* dialog = dynamic_cast<UINoNetwork*>(Find("UINoNetwork"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->gameObject().activeSelf());
        // Try Again runs the waiting action only when online, so the network must return before
        // the press.
        SetOnline(true);
        dialog->TryAgain();
        EXPECT_EQ(runs, 1);
      }
      // Works off what is still queued, so that nothing reaches the next case.
      Run();
    }
  }
}

TEST_F(AdGatesTest, SiteTestsBeyondTheBaseSkipTheAdvertisement) {
  struct Case {
    const char* what;
    const InterstitialSite* site;
    // Changes a single flag after the defaults are set, so the row's result depends on that flag
    // alone.
    std::function<void()> arrange;
    bool shows;
  };
  const Case cases[] = {
      {"organic, drag-mode completion", &AdSites::DragModeComplete, [] { DataMgr::isOrganic = true; }, false},
      {"organic, slider", &AdSites::SliderDrag, [] { DataMgr::isOrganic = true; }, false},
      {"organic, level bar", &AdSites::LevelBar, [] { DataMgr::isOrganic = true; }, true},
      {"slider below level 3", &AdSites::SliderDrag, [] { DataMgr::curLevel = 2; }, false},
      {"slider at level 3", &AdSites::SliderDrag, [] { DataMgr::curLevel = 3; }, true},
      {"slider already shown in this level", &AdSites::SliderDrag,
       [] { DataMgr::curLevelPlaySliderIntAD = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The flags are static, so a change made by the previous row must be undone first.
    DataMgr::isOrganic = false;
    DataMgr::curLevel = 5;
    DataMgr::curLevelPlaySliderIntAD = false;
    c.arrange();
    sdk->ClearLogs();
    int runs = 0;
    GateOutcome outcome = AdGates::Interstitial(*c.site, [&] { ++runs; });
    EXPECT_EQ(outcome == GateOutcome::ShowingAd, c.shows);
    EXPECT_EQ(runs, c.shows ? 0 : 1);
    if (c.shows) {
      sdk->CloseAd();
      Run();
      EXPECT_EQ(runs, 1);
    } else {
      EXPECT_TRUE(Events().empty());  // a skipped gate sends nothing
    }
  }
}

// No ad is blocked by the fixture's state, so the final false argument alone makes the gate
// continue at once.
TEST_F(AdGatesTest, TheCallersOwnPreconditionSkipsTheAdvertisement) {
  int runs = 0;
  EXPECT_EQ(AdGates::Interstitial(
                AdSites::BoxRecycle, [&] { ++runs; }, false),
            GateOutcome::ContinuedAtOnce);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Shown(AdSites::BoxRecycle.successKey));
}

TEST_F(AdGatesTest, LevelPassSiteIgnoresTheVerdictAndNeedsALevelAboveOne) {
  // This would make the sites in the matrix continue at once, yet the level-pass site still shows
  // its ad.
  DataMgr::showIntADS = false;
  DataMgr::curLevel = 7;
  InterstitialSite site = AdSites::LevelPassContinue(7);
  // The level is padded to two digits, so 7 becomes 07. The check stops at the L because the
  // number after it comes from the level order.
  EXPECT_EQ(site.clickKey.rfind("Interstitial-ready07L", 0), 0u);
  EXPECT_EQ(site.successKey.rfind("Interstitial-level07L", 0), 0u);
  // Zeroed so that any restart of the clock shows up as a value above 0.
  DataMgr::levelStartTime = 0;
  EXPECT_EQ(AdGates::Interstitial(site, [] {}), GateOutcome::ShowingAd);
  sdk->CloseAd();
  Run();
  EXPECT_GT(DataMgr::levelStartTime, 0);  // the level's clock restarts after the ad

  DataMgr::curLevel = 1;
  int runs = 0;
  EXPECT_EQ(AdGates::Interstitial(AdSites::LevelPassContinue(1), [&] { ++runs; }),
            GateOutcome::ContinuedAtOnce);
  EXPECT_EQ(runs, 1);
}

TEST_F(AdGatesTest, LevelPassKeysCarryTheAnalyticsLevelTag) {
  // Level 5 plays real level 7, giving 05L7: the first number is padded to two digits, the second
  // is not.
  InterstitialSite site = AdSites::LevelPassContinue(5);  // real level 7
  EXPECT_EQ(site.clickKey, "Interstitial-ready05L7");
  EXPECT_EQ(site.successKey, "Interstitial-level05L7");
  // A level the level order lacks still gives its keys: the close never throws.
  std::optional<InterstitialSite> lost;
  EXPECT_NO_THROW(lost = AdSites::LevelPassContinue(999));
  ASSERT_TRUE(lost);
  // A level missing from the order stands in for its own real level, hence 999 on both sides of
  // the L.
  EXPECT_EQ(lost->successKey, "Interstitial-level999L999");
}

TEST_F(AdGatesTest, MusicReturnsToThePlayersSettingAfterTheClose) {
  for (bool playerMuted : {false, true}) {
    SCOPED_TRACE(playerMuted ? "player muted the music" : "music on");
    DataMgr::playerData.isBGMMute = playerMuted;
    // The stored setting and the playing source are set together, so the music starts out in the
    // state the player chose.
    AudioMgr::SetBGMMute(playerMuted);
    bool mutedWhenContinuing = false;
    AdGates::Interstitial(AdSites::LevelBar, [&] { mutedWhenContinuing = MusicMuted(); });
    // The ad mutes the music in both rounds, so this holds whatever the player's setting is.
    EXPECT_TRUE(MusicMuted());
    sdk->CloseAd();
    Run();
    EXPECT_EQ(mutedWhenContinuing, playerMuted);  // restored before the continuation runs
    EXPECT_EQ(MusicMuted(), playerMuted);
  }
}

TEST_F(AdGatesTest, ContinuationOfAGoneLevelDoesNothing) {
  int runs = 0;
  AdGates::Interstitial(AdSites::LevelBar, [&] { ++runs; });
  // Ending the level makes continuations taken out under it void; the closing ad then finds
  // nothing to run.
  LevelToken::EndLevel();  // the level was cleaned while the ad showed
  sdk->CloseAd();
  Run();
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(MusicMuted());  // the music still comes back

  // The no-network dialog's Try Again, likewise.
  SetReady(AdSites::LevelBar.successKey, false);
  SetOnline(false);
  // The dialog still opens and holds the action; the level's end is what makes the later press do
  // nothing.
  EXPECT_EQ(AdGates::Interstitial(AdSites::LevelBar, [&] { ++runs; }), GateOutcome::WaitingForNetwork);
  LevelToken::EndLevel();
  SetOnline(true);
  dynamic_cast<UINoNetwork*>(Find("UINoNetwork"))->TryAgain();
  EXPECT_EQ(runs, 0);

  // A pop-up's own action belongs to no level and survives.
  SetOnline(false);
  SetReady(AdSites::SurprisedClaim.successKey, false);
  AdGates::Interstitial(AdSites::SurprisedClaim, [&] { ++runs; });
  LevelToken::EndLevel();
  SetOnline(true);
  dynamic_cast<UINoNetwork*>(Find("UINoNetwork"))->TryAgain();
  EXPECT_EQ(runs, 1);
}

struct RewardCase {
  const char* what;
  const RewardedSite* site;
};

const RewardCase kRewardSites[] = {
    {"PropClaim", &AdSites::PropClaim},
    {"SignInNextDay", &AdSites::SignInNextDay},
    {"DiyClaim", &AdSites::DiyClaim},
    {"GameOverDoubleCoin", &AdSites::GameOverDoubleCoin},
    {"LevelPassReward", &AdSites::LevelPassReward},
};

TEST_F(AdGatesTest, RewardedSitesGrantOnlyAnEarnedVideoAlsoForVipAndWithInterstitialsOff) {
  for (const RewardCase& r : kRewardSites) {
    for (bool vip : {false, true}) {
      SCOPED_TRACE(std::string(r.what) + (vip ? " vip" : ""));
      DataMgr::playerData.isVip = vip;
      // Two rounds: an ordinary player with interstitials on, and a VIP with them off. Neither
      // setting may stop a rewarded video.
      DataMgr::showIntADS = !vip;
      sdk->ClearLogs();
      int grants = 0;
      AdGates::Rewarded(*r.site, [&] { ++grants; });
      // Before the reward only the click event is out; the success event follows once the video is
      // earned.
      EXPECT_EQ(Events(), std::vector<std::string>{r.site->clickKey + "=" + Ver()});
      EXPECT_TRUE(Shown(r.site->successKey));
      EXPECT_TRUE(MusicMuted());
      Run();
      EXPECT_EQ(grants, 0);
      sdk->GrantReward();
      Run();
      EXPECT_EQ(grants, 1);
      // The music is back as soon as the reward is granted, while the video is still open.
      EXPECT_FALSE(MusicMuted());
      auto events = Events();
      EXPECT_EQ(std::count(events.begin(), events.end(), r.site->successKey + "=" + Ver()), 1);
      // Closing after the reward must not grant it a second time.
      sdk->CloseAd();
      Run();
      EXPECT_EQ(grants, 1);
    }
  }
}

TEST_F(AdGatesTest, NoRewardedVideoReadyShowsTheToastAndStillAsks) {
  SetReady(AdSites::SignInNextDay.successKey, false);
  int grants = 0;
  AdGates::Rewarded(AdSites::SignInNextDay, [&] { ++grants; });
  // No video opens, so the music must not stay muted with no close to bring it back.
  EXPECT_FALSE(MusicMuted());
  EXPECT_TRUE(manager->GetUIActive("UITips"));
  EXPECT_TRUE(Shown(AdSites::SignInNextDay.successKey));
  Run();
  EXPECT_EQ(grants, 0);
}

TEST_F(AdGatesTest, UnearnedVideoClosedGivesTheMusicBack) {
  // The callback fails the test if it runs at all, so an early close must not grant anything.
  AdGates::Rewarded(AdSites::DiyClaim, [] { FAIL() << "nothing was earned"; });
  Run();
  EXPECT_TRUE(MusicMuted());
  sdk->CloseAd();  // closed early: not earned, no callback
  Run(3);
  EXPECT_FALSE(MusicMuted());
}

}  // namespace
