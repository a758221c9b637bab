// autoplay and print-state against the real game: levels played through the pointer as a
// player would, from the level checker's solution.
#include <gtest/gtest.h>

#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/puzzle/ui_game.h"
#include "support/harness.h"

using testing_support::Harness;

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

}  // namespace

namespace {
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
}  // namespace
