// autoplay and print-state against the real game: levels played through the pointer as a
// player would, from the level checker's solution.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "engine/ui/rect_transform.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"
#include "game/puzzle/play/ui_guide_panel.h"
#include "support/harness.h"
#include "support/road_steps.h"
#include "support/text_search.h"

using testing_support::Count;
using testing_support::DragAlong;
using testing_support::Harness;
using testing_support::ScreenOf;
using testing_support::TapScreen;

namespace {

// The level `level` started from the home screen's state, its opening over.
void Start(Harness& h, double level) {
  h.Run("frames 5");
  DataMgr::curLevel = level;
  DataMgr::gameState = GameState::GamePlaying;
  UIManager::Instance()->DestroyUI("UIStart");
  UIGame::Current()->StartLevel();
  h.Run("wait 3");
}

TEST(AutoplayTest, PlaysTheFirstLevelToItsEnd) {
  Harness h;
  Start(h, 1);
  EXPECT_EQ(
      h.Output("print-state"),
      "level 1 state GamePlaying mode click foods 0/6 box 1 dish 1 kind 71 step 0 undo 0 sequences none\n");
  h.Run("autoplay 2");
  EXPECT_NE(h.Output("print-state").find("foods 2/6"), std::string::npos);
  h.Run("autoplay");
  EXPECT_NE(h.Output("print-state").find("state GameOver"), std::string::npos);
}

TEST(AutoplayTest, CompletesEachLevel) {
  Harness h;
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE(level);
    Start(h, level);
    try {
      h.Run("autoplay");
    } catch (const std::exception& e) {
      ADD_FAILURE() << "level " << level << ": " << e.what() << " " << h.Output("print-state");
      continue;
    }
    EXPECT_NE(h.Output("print-state").find("state GameOver"), std::string::npos) << level;
  }
}

int Placed() {
  int n = 0;
  for (auto& food : DataMgr::list_create_Foods) n += food && food->isPutIn;
  return n;
}

TEST(AutoplayTest, UndoEveryFifthThroughTheGateRestartAndReturn) {
  Harness h;
  Start(h, 6);  // real level 4: one box, nine foods
  h.Run("sdk organic false\nautoplay 6");
  ASSERT_EQ(Placed(), 6);
  // Undo four times at once; the fifth shows the interstitial and undoes after it closes.
  for (int i = 0; i < 4; ++i) h.Run("tap UIMain/TopBar/btnReBack");
  EXPECT_EQ(Placed(), 2);
  EXPECT_NE(h.Output("print-state").find("undo 2 "), std::string::npos);
  h.Run("tap UIMain/TopBar/btnReBack");
  EXPECT_EQ(Placed(), 2);
  EXPECT_EQ(Count(h.Output("print-sdk"), "ShowInterstitialAd \"PropIntAdSuccess\""), 1);
  h.Run("sdk close-ad\nframes 2");
  EXPECT_EQ(Placed(), 1);
  // The sixth undoes at once again.
  h.Run("tap UIMain/TopBar/btnReBack");
  EXPECT_EQ(Placed(), 0);
  // An undo with nothing left changes nothing; the undo never drives a cell below empty.
  h.Run("tap UIMain/TopBar/btnReBack");
  EXPECT_EQ(Placed(), 0);
  for (auto& cell : DataMgr::list_create_Box.front()->checkPointManager->list_allSmallPoint)
    EXPECT_EQ(cell->curPutInHeight, 0);

  // Restart (through the gate: an interstitial first) puts every food back; play goes on after it.
  h.Run("autoplay 3");
  h.Run("tap UIMain/TopBar/btnRestart\nsdk close-ad\nframes 2");
  EXPECT_EQ(Placed(), 0);
  EXPECT_NE(h.Output("print-state").find("state GamePlaying"), std::string::npos);
  h.Run("autoplay 2");
  EXPECT_EQ(Placed(), 2);

  // Return home: the level's objects go, the panel takes no more input, no lock is left.
  h.Run("tap UIMain/TopBar/btnReturn\nsdk close-ad\nframes 2");
  const std::string state = h.Output("print-state");
  EXPECT_NE(state.find("state Start"), std::string::npos) << state;
  EXPECT_NE(state.find("box none dish none"), std::string::npos) << state;
  EXPECT_NE(state.find("sequences none"), std::string::npos) << state;
}

TEST(AutoplayTest, ReturningHomeDuringALiftLeavesNoLockForTheNextLevel) {
  Harness h;
  Start(h, 20);  // real level 5: two boxes
  ASSERT_EQ(DataMgr::list_create_Box.size(), 2u);
  h.Run("autoplay 1");  // lifts a box and places a food
  h.Run("tap UIMain/btnRecycleBox\nframes 10");
  EXPECT_NE(h.Output("print-state").find("StartReycleBoxAni"), std::string::npos);
  DataMgr::playerData.isVip = true;  // no interstitial in front of the return
  h.Run("tap UIMain/TopBar/btnReturn\nframes 2");
  EXPECT_NE(h.Output("print-state").find("sequences none"), std::string::npos);
  Start(h, 20);
  h.Run("autoplay");
  EXPECT_NE(h.Output("print-state").find("state GameOver"), std::string::npos);
}

TEST(AutoplayTest, TheFirstLevelsTutorialFollowsThePlayersMoves) {
  Harness h;
  Start(h, 1);
  UIGame* game = UIGame::Current();
  ASSERT_TRUE(DataMgr::isPlayingGuide);
  ASSERT_TRUE(game->uiGuidePanel);
  auto steps = [&] { return game->uiGuidePanel ? game->uiGuidePanel->list_guideIndex : std::vector<int>{}; };
  auto& cells = DataMgr::list_create_Box.front()->checkPointManager->list_allSmallPoint;
  auto cellAt = [&](int i) { return ScreenOf(cells[i]->transform().position()); };
  auto dishAt = [&](int i) { return ScreenOf(DataMgr::list_create_Dish[i]->transform().position()); };
  // The first dish is chosen by the opening; tapping it again is the tutorial's first step.
  TapScreen(h, dishAt(1));
  TapScreen(h, dishAt(0));
  EXPECT_EQ(steps(), (std::vector<int>{1, 2}));
  TapScreen(h, cellAt(0));
  EXPECT_EQ(steps(), (std::vector<int>{1, 2, 3}));
  DragAlong(h, {cellAt(1) - engine::Vector2(0, 30), cellAt(1), cellAt(1) + engine::Vector2(4, 0)});
  EXPECT_EQ(steps(), (std::vector<int>{1, 2, 3, 4}));
  TapScreen(h, dishAt(1));
  EXPECT_EQ(steps(), (std::vector<int>{1, 2, 3, 4, 5}));
  TapScreen(h, cellAt(3));
  EXPECT_EQ(steps(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // A scroll of the slider ends the tutorial.
  const engine::Vector2 low = dishAt(0);
  DragAlong(h, {low, low + engine::Vector2(30, 0), low + engine::Vector2(60, 0)});
  EXPECT_FALSE(DataMgr::isPlayingGuide);
  h.Run("frames 1");
  EXPECT_FALSE(game->uiGuidePanel);
}

struct Point {
  std::string what;
  int index, kind, x, y;
};

std::vector<Point> Points(Harness& h) {
  std::vector<Point> points;
  std::istringstream lines(h.Output("print-points"));
  Point p;
  while (lines >> p.what >> p.index >> p.kind >> p.x >> p.y) points.push_back(p);
  return points;
}

// A drag level played with nothing but print-points and drag: each food pressed where it is
// drawn and let go on the printed centre of a ghost of its kind, as a player aims.
TEST(AutoplayTest, ADragLevelPlaysThroughByDraggingToTheGhostsPrintedPoints) {
  Harness h;
  Start(h, 11);  // real level 25: the first drag level
  ASSERT_EQ(DataMgr::modetype, modeType::Dragmode);
  for (int move = 0; move < 10 && DataMgr::gameState == GameState::GamePlaying; ++move) {
    const std::vector<Point> points = Points(h);
    std::optional<Point> target, food;
    for (const Point& p : points)
      if (p.what == "target" && !target) target = p;
    ASSERT_TRUE(target) << h.Output("print-state");
    for (const Point& p : points)
      if (p.what == "food" && p.kind == target->kind && !DataMgr::list_create_Foods.at(p.index)->isPutIn) {
        food = p;
        break;
      }
    ASSERT_TRUE(food) << "no food for the ghost of kind " << target->kind;
    h.Run("drag " + std::to_string(food->x) + " " + std::to_string(food->y) + " " +
          std::to_string(target->x) + " " + std::to_string(target->y) + " 0.3");
    EXPECT_TRUE(DataMgr::list_allDragModePutInTips.at(target->index)->isPutIn)
        << "the ghost " << target->index << " was not filled";
    h.Run("frames 2");
  }
  EXPECT_EQ(DataMgr::gameState, GameState::GameOver) << h.Output("print-state");
}

// print-points names each food and each shown ghost with its kind at the point where its picture
// is drawn, in reference pixels; filled ghosts are not listed.
TEST(AutoplayTest, PrintPointsListsTheFoodsAndTheShownGhosts) {
  Harness h;
  Start(h, 11);
  std::vector<Point> points = Points(h);
  int foods = 0, targets = 0;
  for (const Point& p : points) {
    (p.what == "food" ? foods : targets) += 1;
    EXPECT_TRUE(p.x > 0 && p.x < 1080 && p.y > 0 && p.y < 1920) << p.what << " " << p.index;
  }
  EXPECT_EQ(foods, static_cast<int>(DataMgr::list_create_Foods.size()));
  EXPECT_EQ(targets, 1);  // step 0 shows one ghost
  h.Run("autoplay 1");
  points = Points(h);
  targets = 0;
  for (const Point& p : points) targets += p.what == "target";
  EXPECT_EQ(targets, 2);  // step 1's two ghosts
}

// The drag-mode tutorial's hand ends its slide where letting go works: a drag from where it
// starts to where it ends fills the first ghost.
TEST(AutoplayTest, TheDragTutorialsHandSlidesFromAFoodOntoItsGhost) {
  Harness h;
  Start(h, 11);
  UIGame* game = UIGame::Current();
  ASSERT_TRUE(game->uiGuidePanel2);
  UIGuidePanel2& guide = *game->uiGuidePanel2;
  ASSERT_TRUE(guide.rect);
  const engine::Rect r = guide.rect->rect();
  auto screen = [&](const engine::Vector2& canvas) {
    return engine::Vector2((canvas.x / r.width + 0.5f) * 1080, (canvas.y / r.height + 0.5f) * 1920);
  };
  const engine::Vector2 from = screen(guide.firstPos), to = screen(guide.secondPos);
  h.Run("drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " + std::to_string(to.x) + " " +
        std::to_string(to.y) + " 0.3");
  EXPECT_TRUE(DataMgr::list_allDragModePutInTips.front()->isPutIn);
  EXPECT_FALSE(DataMgr::isPlayingGuide);
}

}  // namespace
