// The road's screens drawn in the desktop window, one screenshot each under the build folder
// (screens/<name>.png) for a person to look at; needs a display (CI: Xvfb).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "support/desktop_game_window.h"

namespace {

struct Shot {
  const char* screen;  // opened on the pop-up canvas unless it is the home screen or the grid
  float seconds;       // how long it runs before the picture
  double level;        // the level just completed (the unlock pop-up reads it)
};

using DesktopScreensTest = DesktopGameTest;

TEST_F(DesktopScreensTest, EachRoadScreenDrawsAFinishedPicture) {
  const auto out = std::filesystem::path(LUNCHBOX_BINARY_DIR) / "screens";
  std::filesystem::create_directories(out);
  Run(1);
  const Shot shots[] = {
      {"UIStart", 0.5f, 0},
      {"UIRewardsAniPanel", 0.45f, 0},
      {"UINewItemUnlocked", 0.6f, 5},
      {"UINewItemUnlocked", 1.5f, 6},
      {"UISignIn", 0.5f, 0},
      {"UISetting", 0.5f, 0},
      {"UIVip", 0.5f, 0},
      {"UIDiy", 0.5f, 0},
      {"UISurprisedCoin", 0.5f, 0},
      {"UIRate", 0.5f, 0},
      {"UIFeedback", 0.5f, 0},
      {"UIProp", 0.5f, 0},
      {"UISelectLevel", 0.5f, 0},
  };
  UIManager* screens = UIManager::Instance();
  int n = 0;
  for (const Shot& shot : shots) {
    const std::string name = shot.screen;
    SCOPED_TRACE(name);
    if (shot.level > 0) {
      DataMgr::curLevel = shot.level;
      DataMgr::gameState = GameState::GameOver;
    }
    const bool main = name == "UIStart" || name == "UISelectLevel";
    if (name != "UIStart") screens->OpenUI(name, nullptr, !main);
    Run(shot.seconds);
    const auto path = out / (std::to_string(++n) + "_" + name + ".png");
    ASSERT_TRUE(app_->SaveScreenshot(path.string()));
    EXPECT_GT(DistinctColours(7), 40u) << "a blank or flat picture";
    if (name != "UIStart") screens->DestroyUI(name);
    Run(0.1f);
  }
}

}  // namespace
