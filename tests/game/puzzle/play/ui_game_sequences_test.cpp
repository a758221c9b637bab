// The opening and completion sequences and the move to the next level: their timings with a
// flip lid, a sliding lid and two boxes, the pass record, the tutorials and the due pop-ups.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/play/level_flow_fixture.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/level_config.h"
#include "put_in_fixture.h"

using engine::Vector3;
using putin_test::Box;
using putin_test::Dish;
using putin_test::Food;

namespace flow_test {
namespace {

int Count(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

class Sequences : public LevelFlowTest {
 protected:
  void SetUp() override {
    LevelFlowTest::SetUp();
    DataMgr::playerData.UnlockHightestLevel = 20;  // replays unless a test says otherwise
  }
  // A one-food level in box model `boxId` (1 flips its lid, 9 slides it), optionally two boxes.
  void PlayOneFood(double level, int boxId, bool twoBoxes = false) {
    std::vector<ItemsData> records{Box(boxId, {0, 0, 0}, 4)};
    if (twoBoxes) records.push_back(Box(boxId, {0, 1.2f, 0}, 4));
    records.push_back(Dish(4, {0, 0, 0}));
    records.push_back(Food(71, putInType::small, 1, 0));
    UseLevel(level, records);
    Play(level);
  }
  bool Particles() const { return game().gamePS->isPlaying(); }
  // Frames from now until `done` holds (at most 20 s).
  int FramesUntil(const std::function<bool()>& done) {
    for (int frames = 0; frames < 1200; ++frames) {
      if (done()) return frames;
      Frames(1);
    }
    return -1;
  }
  void Complete() { Place(FoodAt(0), {&Cell(0)}); }
};

struct TimingCase {
  int boxId;
  bool twoBoxes;
  float particlesAt;  // seconds after the win check
};

class CompletionTiming : public Sequences, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(CompletionTiming, ParticlesThenTheRewardThenTheNextLevel) {
  const TimingCase c = GetParam();
  PlayOneFood(5, c.boxId, c.twoBoxes);
  if (c.twoBoxes) {
    // The player lifted the lower box out and filled it.
    DataMgr::curSeleteBox_Click = &BoxAt(0);
    game().putInModeDrag->BoxsSelectAni();
    Wait(1.6f);
  }
  Complete();
  ASSERT_EQ(DataMgr::gameState, GameState::GameOver);
  const int particles = FramesUntil([&] { return Particles(); });
  EXPECT_NEAR(particles / 60.0, c.particlesAt, 1.5 / 60) << "particles";
  EXPECT_FALSE(ScreenActive("UIRewardsAniPanel"));
  const int reward = FramesUntil([&] { return ScreenActive("UIRewardsAniPanel"); });
  EXPECT_NEAR(reward / 60.0, 0.4, 1.5 / 60) << "reward";
  const int next = FramesUntil([&] { return ScreenActive("UIStart"); });
  EXPECT_NEAR(next / 60.0, 1.2, 1.5 / 60) << "next level";
  EXPECT_FALSE(bar());
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionTiming,
                         ::testing::Values(TimingCase{1, false, 2.5f}, TimingCase{9, false, 3.0f},
                                           TimingCase{1, true, 4.0f}));

TEST_F(Sequences, TheLidClosesOnlyOnceTheRecycleHeldByItsAdvertisementHasEnded) {
  DataMgr::showIntADS = true;
  DataMgr::playerData.ClickBtnReycleBoxCount = 1;  // this recycle is a second one: an interstitial
  PlayOneFood(5, 1, true);
  DataMgr::curSeleteBox_Click = &BoxAt(0);
  game().putInModeDrag->BoxsSelectAni();
  Wait(1.6f);
  ObjItems& top = *game().curTopBox;
  engine::Transform& lid = top.boxItemAni->list_Top.front()->transform();
  const engine::Quaternion open = lid.rotation();
  Complete();
  Wait(1.1f);  // the recycle is asked for; its advertisement shows (game time stands still)
  EXPECT_NE(Run("print-sdk").find("ShowInterstitialAd \"BtnReycleBox_IntAd_Success\""), std::string::npos);
  Wait(2.5f);
  EXPECT_TRUE(DataMgr::curSeleteBox_Click);  // still out of the stack
  EXPECT_NEAR(glm::dot(lid.rotation(), open), 1, 1e-4) << "the lid waits";
  Run("sdk close-ad");
  const int particles = FramesUntil([&] { return Particles(); });
  EXPECT_GT(particles, 0);
  EXPECT_FALSE(DataMgr::curSeleteBox_Click);
}

TEST_F(Sequences, TheFirstLevelsTutorialOpensOnceAndIsSaved) {
  UseLevel(1, {Box(1, {0, 0, 0}, 4), Dish(4, {0, 0, 0}), Dish(5, {3, 0, 0}), Food(71, putInType::small, 1, 0),
               Food(45, putInType::small, 1, 1)});
  DataMgr::showIntADS = true;
  Play(1);
  EXPECT_TRUE(DataMgr::playerData.isGuide);
  EXPECT_TRUE(DataMgr::isPlayingGuide);
  EXPECT_TRUE(ScreenActive("UIGuidePanel"));
  auto saved = DataMgr::UniversalLoadDataByBF((h->dataDir() / "PlayerData").string());
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->isGuide);
  UIManager::Instance()->DestroyUI("UIGuidePanel");
  game().ReturnHome();
  Frames(2);
  Play(1);
  EXPECT_FALSE(ScreenActive("UIGuidePanel"));
}

TEST_F(Sequences, NextLevelMovesOnOncePerCompletionAndEndsTheTutorials) {
  PlayOneFood(5, 1);
  DataMgr::isPlayingGuide = true;
  UIManager::Instance()->OpenUI("UIGuidePanel3", true);
  Frames(1);
  ASSERT_TRUE(game().uiGuidePanel3);
  DataMgr::gameState = GameState::GameOver;
  game().NextLevel();
  EXPECT_EQ(DataMgr::curLevel, 6);
  game().NextLevel();  // a second close of the unlock pop-up, a late continuation
  EXPECT_EQ(DataMgr::curLevel, 6);
  EXPECT_FALSE(DataMgr::isPlayingGuide);
  Frames(1);
  EXPECT_FALSE(UIManager::Instance()->GetUIIsOpened("UIGuidePanel3"));
  EXPECT_FALSE(game().uiGuidePanel3);
}

TEST_F(Sequences, PassingTheFrontierRecordsThePassOnceWithTheRealPlayTime) {
  DataMgr::playerData.UnlockHightestLevel = 4;
  DataMgr::playerData.PassHighestLevel = 3;
  Run("clock 2026-12-27 10:00:00");
  PlayOneFood(4, 1);
  Run("clock 2026-12-27 10:01:40");
  DataMgr::gameState = GameState::GameOver;
  game().NextLevel();
  EXPECT_EQ(DataMgr::playerData.UnlockHightestLevel, 5);
  EXPECT_EQ(DataMgr::playerData.PassHighestLevel, 4);
  const double real = LevelConfig::list.Get(4).RealLevel;
  const std::string tag = "04L" + engine::ToText(real);
  auto events = Events();
  EXPECT_EQ(Count(events, "-level" + tag + "-Pass="), 1);
  // The level started when the start button was pressed: 100 seconds of play (the opening's
  // game time does not move the wall clock here).
  EXPECT_EQ(Count(events, "-level" + tag + "-Pass=100"), 1) << ::testing::PrintToString(events);
  EXPECT_EQ(Count(events, "Tips-level" + tag + "=0"), 1);
  EXPECT_EQ(Count(events, "LEVEL 4=PASS"), 1) << ::testing::PrintToString(events);
  EXPECT_EQ(Count(events, "LEVEL L" + engine::ToText(real) + "=PASS"), 1);
}

TEST_F(Sequences, ReplayingAnEarlierLevelAndFinishingTheLastOneRaiseNothing) {
  DataMgr::playerData.UnlockHightestLevel = 5;
  PlayOneFood(2, 1);
  DataMgr::gameState = GameState::GameOver;
  game().NextLevel();
  EXPECT_EQ(DataMgr::playerData.UnlockHightestLevel, 5);
  EXPECT_EQ(Count(Events(), "-Pass="), 0);

  const double last = static_cast<double>(LevelConfig::list.Count());
  DataMgr::playerData.UnlockHightestLevel = last;
  PlayOneFood(last, 1);
  DataMgr::gameState = GameState::GameOver;
  game().NextLevel();
  EXPECT_EQ(DataMgr::playerData.UnlockHightestLevel, last);
  EXPECT_EQ(DataMgr::curLevel, last);
  EXPECT_EQ(Count(Events(), "-Pass="), 0);
}

TEST_F(Sequences, DuePopUpsStackAfterTheLevelInTheirOrder) {
  // Level 5 done: the new current level 6 brings the decoration offer; a fresh record's first
  // completion the sign-in; above level 2 the one coin surprise.
  PlayOneFood(5, 1);
  DataMgr::gameState = GameState::GameOver;
  game().NextLevel();
  Frames(1);
  EXPECT_TRUE(ScreenActive("UIDiy"));
  EXPECT_TRUE(ScreenActive("UISignIn"));
  EXPECT_TRUE(ScreenActive("UISurprisedCoin"));
  EXPECT_TRUE(DataMgr::playerData.isTodayOpenSignIn);
  EXPECT_TRUE(DataMgr::playerData.isOpenSurprisedCoin);
}

}  // namespace
}  // namespace flow_test
