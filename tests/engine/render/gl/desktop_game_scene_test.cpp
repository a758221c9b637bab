// The game's own scene in the desktop window; needs a display (CI: Xvfb).
#include <gtest/gtest.h>

#include <filesystem>

#include "support/desktop_game_window.h"

namespace {

using DesktopGameSceneTest = DesktopGameTest;

TEST_F(DesktopGameSceneTest, HomeScreenRendersInTheWindow) {
  Run(2);
  auto path = std::filesystem::path(LUNCHBOX_BINARY_DIR) / "desktop_game_scene.png";
  ASSERT_TRUE(app_->SaveScreenshot(path.string()));
  EXPECT_GT(DistinctColours(5), 20u) << "the frame is not blank";
}

}  // namespace
