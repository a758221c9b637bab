// The level road when the application loses and regains its focus offline at each stage of a
// level (the opening, the completion, the coin flight, the unlock reveal), and the player then
// plays on: the home screen stands alone, nothing of the cut level goes on behind it, a level
// already won keeps its pass, recorded once, and the next level plays to its end.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"
#include "game/puzzle/play/ui_main.h"
#include "game/startup/game_manager.h"
#include "game/tables/level_config.h"
#include "support/harness.h"
#include "support/road_steps.h"
#include "support/text_search.h"

using testing_support::CloseRoadPopUps;
using testing_support::Count;
using testing_support::Harness;
using testing_support::Shown;
using testing_support::WaitFor;

namespace {

bool Registered(const std::string& screen) {
  return UIManager::Instance()->GetUIIsOpened(screen);
}

nlohmann::json Save(Harness& h) {
  return nlohmann::json::parse(h.Output("print-save"));
}

bool PanelOn() {
  PutInModeDragPanel* panel = PutInModeDragPanel::Current();
  return panel && panel->gameObject().activeInHierarchy();
}

// The application loses its focus, the network goes, and the focus comes back.
void CutOffline(Harness& h) {
  h.Run("focus lost\nonline false\nfocus gained\nframes 2");
}

// The network returns and the player dismisses the no-network dialog.
void BackOnline(Harness& h) {
  h.Run("online true\nwait 1\ntap UINoNetwork/BG/btnTryAgain\nframes 3");
}

// What a cut leaves: the home screen alone (with the dialog above it), no level behind it.
void ExpectHomeAlone(Harness& h) {
  EXPECT_TRUE(Shown("UIStart"));
  EXPECT_TRUE(Shown("UINoNetwork"));
  for (const char* gone :
       {"UIMain", "UIRewardsAniPanel", "UINewItemUnlocked", "UIGuidePanel", "UIGuidePanel3"})
    EXPECT_FALSE(Registered(gone)) << gone;
  EXPECT_FALSE(PanelOn());
  const std::string state = h.Output("print-state");
  EXPECT_NE(state.find("state Start"), std::string::npos) << state;
  EXPECT_NE(state.find("sequences none"), std::string::npos) << state;
}

// Plays the current level from the home screen to the home screen of the next one.
void PlayOn(Harness& h, int level) {
  SCOPED_TRACE("playing on level " + std::to_string(level));
  CloseRoadPopUps(h);
  ASSERT_NE(h.Output("print-state").find("level " + std::to_string(level) + " state Start"),
            std::string::npos)
      << h.Output("print-state");
  h.Run("tap UIStart/btnStart\nwait 3");
  ASSERT_TRUE(Shown("UIMain"));
  ASSERT_TRUE(PanelOn());
  h.Run("autoplay");
  ASSERT_NE(h.Output("print-state").find("state GameOver"), std::string::npos);
  ASSERT_TRUE(WaitFor(
      h,
      [&] {
        if (Shown("UINewItemUnlocked")) CloseRoadPopUps(h);
        return DataMgr::gameState == GameState::Start && Shown("UIStart");
      },
      15));
  EXPECT_FALSE(Registered("UIMain"));
}

// The analytics name of a level's first pass, "-level05L12-Pass".
std::string PassEvent(int level) {
  const auto real = static_cast<int>(LevelConfig::list.Get(level).RealLevel);
  return "-level" + std::string(level < 10 ? "0" : "") + std::to_string(level) + "L" + std::to_string(real) +
         "-Pass";
}

// The save and the analytics of a won level: its pass once, the frontier one on.
void ExpectPassedOnce(Harness& h, int level) {
  const nlohmann::json save = Save(h);
  EXPECT_EQ(save["PassHighestLevel"], level) << save;
  EXPECT_EQ(save["UnlockHightestLevel"], level + 1) << save;
  EXPECT_EQ(Count(h.Output("print-events"), PassEvent(level)), 1) << h.Output("print-events");
  EXPECT_EQ(Count(h.Output("print-sdk"), "\"LEVEL\" \"" + std::to_string(level) + "\" \"PASS\""), 1);
}

class FocusRoadTest : public ::testing::Test {
 protected:
  void SetUp() override { h.Run("frames 5\nsdk interstitialReady false"); }
  Harness h;
};

TEST_F(FocusRoadTest, CutDuringTheOpeningEndsTheLevelAndLeavesTheTutorialForTheNextStart) {
  h.Run("tap UIStart/btnStart\nwait 1");
  CutOffline(h);
  h.Run("wait 3");  // the opening would have laid the level out and opened its tutorial by now
  ExpectHomeAlone(h);
  EXPECT_EQ(Save(h)["isGuide"], false);
  BackOnline(h);
  h.Run("tap UIStart/btnStart\nwait 3");
  EXPECT_TRUE(Shown("UIGuidePanel"));  // the first level's tutorial, offered at this start
  EXPECT_EQ(Save(h)["isGuide"], true);
  h.Run("tap UIMain/TopBar/btnReturn\nframes 3");
  PlayOn(h, 1);
  ExpectPassedOnce(h, 1);
  PlayOn(h, 2);
}

// Level 5 opens the two-box tutorial at the end of its opening: a cut before that leaves it
// for the next start, and no overlay stands over the home screen.
TEST(FocusRoadLevelFiveTest, CutDuringTheOpeningLeavesTheTwoBoxTutorialForTheNextStart) {
  PlayerData record = testing_support::ReturningAt(5);
  record.isGuide = true;
  Harness h(testing_support::WithSave(record));
  h.Run("sdk openAdReady false\nsdk interstitialReady false\nwait 1\ntap UIStart/btnStart\nwait 2");
  CutOffline(h);
  h.Run("wait 2");
  ExpectHomeAlone(h);
  EXPECT_EQ(Save(h)["isGuide3"], false);
  BackOnline(h);
  h.Run("tap UIStart/btnStart\nwait 3");
  EXPECT_TRUE(Shown("UIGuidePanel3"));
  EXPECT_EQ(Save(h)["isGuide3"], true);
  h.Run("tap UIMain/TopBar/btnReturn\nframes 3");
  PlayOn(h, 5);
  ExpectPassedOnce(h, 5);
}

TEST_F(FocusRoadTest, CutDuringPlayGivesTheNextStartABarOfItsOwn) {
  h.Run("tap UIStart/btnStart\nwait 3\nautoplay 2\ntap UIMain/TopBar/btnReBack\ntap UIMain/TopBar/btnReBack");
  ASSERT_EQ(UIMain::Current()->clickbtnReBackNum, 2);
  CutOffline(h);
  ExpectHomeAlone(h);
  EXPECT_EQ(Save(h)["PassHighestLevel"], 0);
  BackOnline(h);
  h.Run("tap UIStart/btnStart\nwait 3");
  ASSERT_TRUE(UIMain::Current());
  EXPECT_EQ(UIMain::Current()->clickbtnReBackNum, 0);  // the count starts again
  EXPECT_NE(h.Output("print-state").find("foods 0/6"), std::string::npos);
  h.Run("tap UIMain/TopBar/btnReturn\nframes 3");
  PlayOn(h, 1);
  ExpectPassedOnce(h, 1);
}

TEST_F(FocusRoadTest, CutDuringTheCompletionKeepsThePassAndGrantsNothingBehindTheHomeScreen) {
  h.Run("tap UIStart/btnStart\nwait 3\nautoplay\nwait 1.5");  // the lid is closing
  ASSERT_NE(h.Output("print-state").find("state GameOver"), std::string::npos);
  CutOffline(h);
  ExpectHomeAlone(h);
  ExpectPassedOnce(h, 1);
  h.Run("wait 6");  // the completion would have run on to the reward and the unlock pop-up
  ExpectHomeAlone(h);
  EXPECT_EQ(Save(h)["coin"], 0);
  BackOnline(h);
  PlayOn(h, 2);
  ExpectPassedOnce(h, 2);
  EXPECT_EQ(Count(h.Output("print-events"), PassEvent(1)), 1);
}

TEST_F(FocusRoadTest, CutDuringTheCoinFlightDestroysTheRewardAndPlayStartsTheNextLevel) {
  h.Run("tap UIStart/btnStart\nwait 3\nautoplay");
  ASSERT_TRUE(WaitFor(
      h, [] { return Shown("UIRewardsAniPanel"); }, 6));
  h.Run("frames 3");  // coins in flight
  CutOffline(h);
  ExpectHomeAlone(h);
  ExpectPassedOnce(h, 1);
  EXPECT_EQ(Save(h)["coin"], 100);  // granted as the pop-up opened, once
  BackOnline(h);
  PlayOn(h, 2);
  EXPECT_EQ(Save(h)["coin"], 200);
}

TEST_F(FocusRoadTest, CutDuringTheUnlockRevealLeavesNoStalePopUpForTheNextUnlock) {
  h.Run("tap UIStart/btnStart\nwait 3\nautoplay");
  ASSERT_TRUE(WaitFor(
      h, [] { return Shown("UINewItemUnlocked"); }, 8));
  h.Run("wait 1.5");  // the item is revealed; the pop-up waits for its close button
  ASSERT_TRUE(Shown("UINewItemUnlocked"));
  CutOffline(h);
  ExpectHomeAlone(h);
  ExpectPassedOnce(h, 1);
  BackOnline(h);
  PlayOn(h, 2);
  PlayOn(h, 3);  // level 3 unlocks an item again: its own pop-up, closed to level 4
  ExpectPassedOnce(h, 3);
  EXPECT_EQ(h.Output("print-state").find("level 4 state Start"), 0u) << h.Output("print-state");
}

// The unlock pop-up's close shows an interstitial; the network goes while it shows, and its
// close gives the focus back: the level moves on once, whichever comes first.
TEST_F(FocusRoadTest, CutWhileTheUnlockCloseAdvertisementShowsMovesOnOnce) {
  h.Run("sdk interstitialReady true\ntap UIStart/btnStart\nwait 3\nautoplay");
  ASSERT_TRUE(WaitFor(
      h, [] { return Shown("UINewItemUnlocked"); }, 8));
  h.Run("wait 1.5\ntap UINewItemUnlocked/BG/btnClose\nframes 2");
  ASSERT_NE(h.Output("print-sdk").find("ShowInterstitialAd \"UINewItemUnlocked_Close_IntAd_Success\""),
            std::string::npos);
  h.Run("online false\nsdk close-ad\nframes 3");
  ExpectHomeAlone(h);
  ExpectPassedOnce(h, 1);
  BackOnline(h);
  h.Run("sdk interstitialReady false");
  PlayOn(h, 2);
  ExpectPassedOnce(h, 2);
}

}  // namespace
