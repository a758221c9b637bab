// The coin reward and the unlock progress after a level: credits, timings, and a close that
// moves the game on exactly once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/application.h"
#include "engine/platform/random.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/ui_manager.h"
#include "game/menus/ui_new_item_unlocked.h"
#include "game/menus/ui_rewards_ani_panel.h"
#include "sdk/simulated_sdk.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

class RewardPopupsTest : public ::testing::Test {
 protected:
  void SetUp() override { h.Run("frames 3\nwait 1"); }
  void TearDown() override {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  }
  template <class T>
  T* Open(const char* name) {
    return dynamic_cast<T*>(UIManager::Instance()->OpenUI(name, nullptr, true));
  }
  bool IsOpen(const char* name) { return UIManager::Instance()->GetUIIsOpened(name); }
  int ShownInterstitials() {
    int n = 0;
    for (const std::string& line : sdk_sim::SimulatedSdk::Current()->CallLines())
      if (line.rfind("ShowInterstitialAd", 0) == 0) ++n;
    return n;
  }
  // A completed level whose unlock pop-up is about to open.
  void CompletedLevel(double level) {
    DataMgr::curLevel = level;
    DataMgr::playerData.UnlockHightestLevel = level;
    DataMgr::gameState = GameState::GameOver;
  }
  Harness h;
};

TEST_F(RewardPopupsTest, CoinRewardCreditsAndSavesBeforeTheFirstCoinMoves) {
  const double before = DataMgr::playerData.coin;
  auto* panel = Open<UIRewardsAniPanel>("UIRewardsAniPanel");
  ASSERT_NE(panel, nullptr);
  h.Run("frames 1");
  EXPECT_EQ(DataMgr::playerData.coin, before + 100);
  auto saved = DataMgr::LoadDataByBF((h.dataDir() / "PlayerData.txt").string());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->coin, before + 100);
  EXPECT_EQ(panel->txtCoin->text, "100");
  ASSERT_EQ(panel->list_curCreateItem.size(), 10u);
}

TEST_F(RewardPopupsTest, CoinsScatterWithinFiftyUnitsThenFlyAndThePopUpGoes) {
  int refreshes = 0;
  EventManager::AddEvent(EventName::OnPlayerDataChange,
                         EventHandler::Keyed(this, "count", [&] { ++refreshes; }));
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    refreshes = 0;
    auto* panel = Open<UIRewardsAniPanel>("UIRewardsAniPanel");
    h.Run("frames 10");  // the start and nine more frames: every copy placed, none flying yet
    for (auto& copy : panel->list_curCreateItem) {
      ASSERT_TRUE(copy);
      EXPECT_TRUE(copy->activeSelf());
      EXPECT_LE(std::abs(copy->transform().localPosition().x), 50);
      EXPECT_LE(std::abs(copy->transform().localPosition().y), 50);
    }
    // The first coin starts now; the last lands 1.05 seconds later.
    h.Run("frames 1\nwait 0.95");
    EXPECT_TRUE(IsOpen("UIRewardsAniPanel"));
    EXPECT_EQ(refreshes, 0);
    h.Run("wait 0.2");
    EXPECT_FALSE(IsOpen("UIRewardsAniPanel"));
    EXPECT_EQ(refreshes, 1);
  }
  EventManager::RemoveEvent(EventName::OnPlayerDataChange, EventHandler::Keyed(this, "count", [] {}));
}

// Each coin takes the straight way to the coin counter: half-way through its flight it stands
// on the line from where it was scattered to the counter, well clear of both ends.
TEST_F(RewardPopupsTest, EachCoinFliesStraightToTheCounter) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    auto* panel = Open<UIRewardsAniPanel>("UIRewardsAniPanel");
    h.Run("frames 10");  // every copy placed, none flying yet
    ASSERT_TRUE(panel->coinPoint);
    engine::GameObject* coin = panel->list_curCreateItem.front().get();
    ASSERT_NE(coin, nullptr);
    const engine::Vector3 from = coin->transform().position();
    const engine::Vector3 to = panel->coinPoint->position();
    h.Run("frames 1\nwait 0.075");
    const engine::Vector3 at = coin->transform().position();
    const engine::Vector3 way = to - from, done = at - from;
    const float length = std::hypot(way.x, way.y);
    ASSERT_GT(length, 1);
    // The distance from the line, against the length of the way.
    EXPECT_LT(std::abs(way.x * done.y - way.y * done.x) / length, length * 0.01f);
    const float along = (done.x * way.x + done.y * way.y) / (length * length);
    EXPECT_GT(along, 0.2f);
    EXPECT_LT(along, 0.8f);
    h.Run("wait 2");
    EXPECT_FALSE(IsOpen("UIRewardsAniPanel"));
  }
}

// The coins land on the coin counter of the screen behind the pop-up, in a level (where the
// Home button stands at the home screen's counter's place) and at home.
TEST_F(RewardPopupsTest, CoinsFlyToTheCoinCounterThatShows) {
  struct Case {
    const char* where;
    const char* commands;
    const char* counter;   // the counter's coin icon
    const char* notThere;  // a button the coins must not land on
  };
  // Home first: the level's start takes the home screen away.
  for (const Case& c : {Case{"home", "", "UIStart/CoinBar/icon", "UIStart/btnSignIn"},
                        Case{"level", "tap UIStart/btnStart\nwait 3", "UIMain/TopBar/CoinBar/icon",
                             "UIMain/TopBar/btnReturn"}}) {
    SCOPED_TRACE(c.where);
    h.Run(c.commands);
    const std::string screen = std::string(c.counter).substr(0, std::string(c.counter).find('/'));
    UIBase* behind = UIManager::Instance()->uis[screen].get();
    ASSERT_NE(behind, nullptr);
    ASSERT_TRUE(behind->gameObject().activeInHierarchy());
    const std::string inside = std::string(c.counter).substr(screen.size() + 1);
    engine::Transform* counter = behind->transform().Find(inside);
    engine::Transform* button = behind->transform().Find(std::string(c.notThere).substr(screen.size() + 1));
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(button, nullptr);
    auto* panel = Open<UIRewardsAniPanel>("UIRewardsAniPanel");
    h.Run("frames 1");
    const engine::Vector3 to = panel->targetPos, want = counter->position();
    EXPECT_NEAR(to.x, want.x, 0.5f);
    EXPECT_NEAR(to.y, want.y, 0.5f);
    EXPECT_GT(std::hypot(to.x - button->position().x, to.y - button->position().y), 50);
    h.Run("wait 2");
    EXPECT_FALSE(IsOpen("UIRewardsAniPanel"));
  }
}

TEST_F(RewardPopupsTest, HalfwayProgressClosesItselfAtOnePointTwoSecondsWithoutAnAdvertisement) {
  CompletedLevel(5);  // 0 to 50 %, the donut
  auto* popup = Open<UINewItemUnlocked>("UINewItemUnlocked");
  h.Run("frames 1");
  EXPECT_EQ(popup->txtProgress->text, "0%");
  EXPECT_EQ(popup->txtUnlockName->text, "Donut");
  h.Run("wait 0.5");
  // The text shows the whole part of the running number.
  EXPECT_EQ(popup->txtProgress->text,
            std::to_string(static_cast<int>(std::trunc(popup->nextunlock->value()))) + "%");
  EXPECT_GT(popup->nextunlock->value(), 20);
  EXPECT_LT(popup->nextunlock->value(), 30);
  h.Run("wait 0.55");
  EXPECT_FLOAT_EQ(popup->nextunlock->value(), 50);
  EXPECT_EQ(popup->txtProgress->text, "50%");
  EXPECT_TRUE(IsOpen("UINewItemUnlocked"));
  h.Run("wait 0.2");
  EXPECT_FALSE(IsOpen("UINewItemUnlocked"));
  EXPECT_EQ(DataMgr::curLevel, 6);  // NextLevel ran once
  EXPECT_EQ(ShownInterstitials(), 0);
  h.Run("wait 2");
  EXPECT_EQ(DataMgr::curLevel, 6);
}

TEST_F(RewardPopupsTest, FullProgressRevealsTheItemAndWaitsForTheButtonWhichPassesTheGate) {
  CompletedLevel(6);  // 50 to 100 %
  auto* popup = Open<UINewItemUnlocked>("UINewItemUnlocked");
  h.Run("wait 1.3");
  EXPECT_FALSE(popup->Progress->activeSelf());
  EXPECT_TRUE(popup->Content->activeSelf());
  h.Run("wait 3");
  ASSERT_TRUE(IsOpen("UINewItemUnlocked"));
  EXPECT_EQ(DataMgr::curLevel, 6);
  sdk_sim::SimulatedSdk::Current()->ClearLogs();
  h.Run("tap UINewItemUnlocked/BG/btnClose\nframes 2");
  EXPECT_EQ(ShownInterstitials(), 1);
  auto events = sdk_sim::SimulatedSdk::Current()->EventLines();
  ASSERT_EQ(events.size(), 1u);  // the success key only, never a click event
  EXPECT_EQ(events[0].rfind("UINewItemUnlocked_Close_IntAd_Success=", 0), 0u);
  EXPECT_EQ(DataMgr::curLevel, 6);
  h.Run("sdk close-ad\nframes 3");
  EXPECT_EQ(DataMgr::curLevel, 7);
  EXPECT_FALSE(IsOpen("UINewItemUnlocked"));
}

TEST_F(RewardPopupsTest, AButtonCloseCancelsTheSelfCloseSoTheLevelMovesOnOnce) {
  // Offline with no advertisement: the close waits in the no-network dialog past 1.2 seconds.
  h.Run("sdk ready.UINewItemUnlocked_Close_IntAd_Success false");
  CompletedLevel(5);
  Open<UINewItemUnlocked>("UINewItemUnlocked");
  h.Run("wait 0.5\nonline false\ntap UINewItemUnlocked/BG/btnClose\nwait 2");
  EXPECT_EQ(DataMgr::curLevel, 5);  // the self-close was cancelled
  EXPECT_TRUE(UIManager::Instance()->GetUIActive("UINoNetwork"));
  h.Run("online true\ntap UINoNetwork/BG/btnTryAgain\nframes 2");
  EXPECT_EQ(DataMgr::curLevel, 6);
  EXPECT_FALSE(IsOpen("UINewItemUnlocked"));
}

TEST_F(RewardPopupsTest, CloseIsIdempotent) {
  CompletedLevel(5);
  auto* popup = Open<UINewItemUnlocked>("UINewItemUnlocked");
  h.Run("frames 1");
  popup->CloseUI();
  popup->CloseUI();
  popup->OnComplete();
  h.Run("wait 2");
  EXPECT_EQ(DataMgr::curLevel, 6);
}

TEST_F(RewardPopupsTest, NoProgressRowMovesOnAtOnce) {
  CompletedLevel(1000);
  Open<UINewItemUnlocked>("UINewItemUnlocked");
  h.Run("frames 2");
  EXPECT_FALSE(IsOpen("UINewItemUnlocked"));
}

}  // namespace
