// The two template-opened completion screens: the coin screen's random reward (doubled by a
// video) and the level-pass screen's video reward, saved at once, and its next-level step.
#include <gtest/gtest.h>

#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/puzzle/play/ui_game_over.h"
#include "game/puzzle/play/ui_level_pass.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

double SavedCoins(const Harness& h) {
  auto saved = DataMgr::LoadDataByBF((h.dataDir() / "PlayerData.txt").string());
  return saved ? saved->coin : -1;
}

TEST(LevelPass, VideoRewardIsSavedAtOnceAndOnlyWhenEarned) {
  Harness h;
  h.Run("frames 3");
  DataMgr::playerData.coin = 10;
  auto* pass = UIManager::Instance()->GetUI<UILevelPass>("UILevelPass", true);
  ASSERT_TRUE(pass);
  h.Run("frames 2");
  EXPECT_EQ(pass->txtAd->text, "+75");
  EXPECT_EQ(pass->txtBrainpower->text, "10");
  h.Run("tap UILevelPass/Content/BG/btnAd\nframes 2");
  EXPECT_EQ(DataMgr::playerData.coin, 10);  // not before the video is earned
  h.Run("sdk reward\nsdk close-ad\nframes 3");
  EXPECT_EQ(DataMgr::playerData.coin, 85);
  EXPECT_EQ(SavedCoins(h), 85);
}

TEST(LevelPass, NextMovesOnALevelAndHidesTheScreen) {
  Harness h;
  h.Run("frames 3");
  DataMgr::curLevel = 1;  // no interstitial on the first level
  auto* pass = UIManager::Instance()->GetUI<UILevelPass>("UILevelPass", true);
  h.Run("frames 2\ntap UILevelPass/Content/BG/btnNext\nframes 1");
  EXPECT_EQ(DataMgr::curLevel, 2);
  EXPECT_FALSE(pass->gameObject().activeSelf());
  EXPECT_EQ(h.Output("print-sdk").find("ShowInterstitialAd"), std::string::npos);
}

TEST(GameOver, RewardIsSixtyToEightyAndTheVideoDoublesIt) {
  Harness h;
  h.Run("frames 3");
  DataMgr::playerData.coin = 0;
  auto* over = UIManager::Instance()->GetUI<UIGameOver>("UIGameOver", true);
  ASSERT_TRUE(over);
  h.Run("frames 2");
  const float coin = over->coin;
  EXPECT_GE(coin, UIGameOver::kMinCoin);
  EXPECT_LE(coin, UIGameOver::kMaxCoin);
  h.Run("tap UIGameOver.btnAD\nframes 2\nsdk reward\nsdk close-ad\nframes 3");
  // The coin flight pop-up that follows pays its own 100 coins.
  EXPECT_EQ(DataMgr::playerData.coin, 2 * coin + 100);
  EXPECT_EQ(SavedCoins(h), 2 * coin + 100);
  EXPECT_FALSE(UIManager::Instance()->GetUIIsOpened("UIGameOver"));
}

}  // namespace
