// The game's road end to end through the driver, as a player and a tester see it: from the
// home screen into a level, played through the pointer, to the reward and unlock pop-ups and
// back to the home screen with the next level, the save checked on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "support/harness.h"
#include "support/road_steps.h"
#include "support/text_search.h"

using testing_support::CloseRoadPopUps;
using testing_support::Harness;
using testing_support::Has;
using testing_support::Shown;
using testing_support::WaitFor;

namespace {

TEST(GameRoadTest, AFreshStartPlaysLevelOneFromTheHomeScreenToLevelTwo) {
  Harness h;
  h.Run("frames 5");
  ASSERT_TRUE(Shown("UIStart"));
  EXPECT_TRUE(Has(h.Output("print-state"), "level 1 state Start"));
  std::string save = h.Output("print-save");
  EXPECT_TRUE(Has(save, R"("UnlockHightestLevel":1)")) << save;
  EXPECT_TRUE(Has(save, R"("isGuide":false)")) << save;

  h.Run("tap UIStart/btnStart\nwait 3");
  EXPECT_TRUE(Shown("UIMain"));
  EXPECT_FALSE(Shown("UIStart"));
  EXPECT_TRUE(Shown("UIGuidePanel"));
  EXPECT_TRUE(Has(h.Output("print-save"), R"("isGuide":true)"));  // saved when the tutorial opens

  h.Run("autoplay");
  EXPECT_TRUE(Has(h.Output("print-state"), "state GameOver"));
  ASSERT_TRUE(WaitFor(
      h, [] { return Shown("UIRewardsAniPanel"); }, 6));

  // Level 1 completes an unlockable item: the unlock pop-up waits for its close button.
  ASSERT_TRUE(WaitFor(
      h, [] { return Shown("UINewItemUnlocked"); }, 3));
  h.Run("frames 120");
  EXPECT_TRUE(Shown("UINewItemUnlocked"));
  h.Run("tap UINewItemUnlocked/BG/btnClose");
  // Interstitials on, not VIP: the close shows one, and the next level waits for it.
  EXPECT_TRUE(Has(h.Output("print-sdk"), R"(ShowInterstitialAd "UINewItemUnlocked_Close_IntAd_Success")"));
  EXPECT_TRUE(Has(h.Output("print-state"), "level 1 "));
  h.Run("sdk close-ad\nframes 3");

  EXPECT_TRUE(Shown("UIStart"));
  EXPECT_TRUE(Shown("UISignIn"));  // the first sign-in pop-up
  EXPECT_FALSE(Shown("UIMain"));
  EXPECT_TRUE(Has(h.Output("print-state"), "level 2 state Start"));
  save = h.Output("print-save");
  EXPECT_TRUE(Has(save, R"("UnlockHightestLevel":2)")) << save;
  EXPECT_TRUE(Has(save, R"("PassHighestLevel":1)")) << save;
  EXPECT_TRUE(Has(save, R"("isTodayOpenSignIn":true)")) << save;
  EXPECT_TRUE(Has(save, R"("coin":100.0)")) << save;  // the coin reward
  EXPECT_TRUE(Has(h.Output("print-events"), "level01L1-Pass"));
}

// Every level in order from a fresh save, each started from the home screen and its pop-ups
// closed as a player closes them (the sign-in, the coin surprise and its rating dialog, the
// decoration offer from level 6 on).
TEST(GameRoadTest, AutoplayCompletesEveryLevelInOrderFromTheHomeScreen) {
  constexpr int kLevels = 30;
  Harness h;
  h.Run("frames 5\nsdk interstitialReady false");
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(WaitFor(
        h, [] { return Shown("UIStart") && DataMgr::gameState == GameState::Start; }, 2));
    CloseRoadPopUps(h);
    ASSERT_TRUE(Has(h.Output("print-state"), "level " + std::to_string(level) + " state Start"));
    // A second on the home screen before the start, as a player takes it in.
    h.Run("frames 60\ntap UIStart/btnStart\nwait 3");
    ASSERT_TRUE(Has(h.Output("print-state"), "state GamePlaying")) << h.Output("print-screens");
    h.Run("autoplay");
    ASSERT_TRUE(Has(h.Output("print-state"), "state GameOver"));
    // The completion: lid, clasps, particles, the coin reward, then the unlock progress.
    ASSERT_TRUE(WaitFor(
        h,
        [&] {
          if (Shown("UINewItemUnlocked")) CloseRoadPopUps(h);
          return DataMgr::gameState == GameState::Start && Shown("UIStart");
        },
        15));
  }
  CloseRoadPopUps(h);
  // The last level raises no frontier and records no first pass: the home screen stays on it.
  EXPECT_TRUE(Has(h.Output("print-state"), "level " + std::to_string(kLevels) + " state Start"));
  EXPECT_TRUE(Has(h.Output("print UIStart.txtLevel"), "LV.30")) << h.Output("print UIStart.txtLevel");
  const std::string save = h.Output("print-save");
  EXPECT_TRUE(Has(save, "\"UnlockHightestLevel\":" + std::to_string(kLevels) + ".0")) << save;
  EXPECT_TRUE(Has(save, "\"PassHighestLevel\":" + std::to_string(kLevels - 1) + ".0")) << save;
}

}  // namespace
