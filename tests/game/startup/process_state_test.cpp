// A game that ends leaves none of its running state to the next game in the same process.
#include "game/startup/process_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_folder.h"
#include "game/core/data_mgr.h"
#include "support/harness.h"

namespace {

TEST(ProcessStateTest, AnEndedGameLeavesNoLevelPlayerOrPlatformStateBehind) {
  {
    testing_support::Harness h;
    h.Run("clock 2026-05-04 10:00:00\nframes 5\ntap UIStart/btnStart\nwait 3");
    ASSERT_FALSE(DataMgr::list_create_Foods.empty()) << "a level is in play";
    ASSERT_FALSE(DataMgr::list_create_Box.empty());
    ASSERT_EQ(DataMgr::gameState, GameState::GamePlaying);
    engine::Application::SetTargetFrameRate(30);
  }
  EXPECT_TRUE(DataMgr::list_create_Foods.empty());
  EXPECT_TRUE(DataMgr::list_create_Box.empty());
  EXPECT_TRUE(DataMgr::list_create_Dish.empty());
  EXPECT_TRUE(DataMgr::dic_create_Foods.empty());
  EXPECT_TRUE(DataMgr::list_putinBox.empty());
  EXPECT_EQ(DataMgr::gameState, GameState::Start);
  EXPECT_EQ(DataMgr::curLevel, 0);
  EXPECT_FALSE(DataMgr::playerDataFromSave);
  EXPECT_FALSE(engine::Clock::IsSet());
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
  {
    // The data folder the game was given is forgotten: the environment decides again.
    const auto fallback = testing_support::MakeTempDir("process-state-fallback");
    ::setenv("LUNCHBOX_DATA_DIR", fallback.c_str(), 1);
    EXPECT_EQ(engine::DataFolder::Path(), fallback.string());
    ::unsetenv("LUNCHBOX_DATA_DIR");
    std::filesystem::remove_all(fallback);
  }

  // The next game starts as the first did.
  testing_support::Harness next;
  next.Run("frames 5");
  EXPECT_TRUE(DataMgr::list_create_Foods.empty());
  EXPECT_EQ(DataMgr::gameState, GameState::Start);
}

}  // namespace
