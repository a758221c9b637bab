// The road's screens drawn in the desktop window, one screenshot each under the build folder
// (screens/<name>.png) for a person to look at; needs a display (CI: Xvfb).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/desktop/desktop_app.h"
#include "app/driver/game_host.h"
#include "engine/platform/screen.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"

namespace {

struct Shot {
  const char* screen;  // opened on the pop-up canvas unless it is the home screen or the grid
  float seconds;       // how long it runs before the picture
  double level;        // the level just completed (the unlock pop-up reads it)
};

TEST(DesktopScreensTest, EachRoadScreenDrawsAFinishedPicture) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  const auto out = std::filesystem::path(LUNCHBOX_BINARY_DIR) / "screens";
  std::filesystem::create_directories(out);
  const auto data = std::filesystem::temp_directory_path() / "lunchbox_desktop_screens_test";
  std::filesystem::remove_all(data);
  driver::HostOptions options;
  options.dataDir = data.string();
  options.headless = false;
  {
    driver::GameHost host(options);
    desktop::DesktopOptions windowOptions;
    windowOptions.vsync = false;
    windowOptions.sound = false;
    std::unique_ptr<desktop::DesktopApp> app;
    try {
      app = std::make_unique<desktop::DesktopApp>(windowOptions);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no window: " << e.what();
    }
    auto run = [&](float seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) host.engine().Tick(1 / 60.0f);
    };
    run(1);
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
      run(shot.seconds);
      const auto path = out / (std::to_string(++n) + "_" + name + ".png");
      ASSERT_TRUE(app->SaveScreenshot(path.string()));
      auto px = app->renderer().ReadPixels();
      std::set<uint32_t> colours;
      for (size_t i = 0; i < px.size(); i += 4 * 7) colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
      EXPECT_GT(colours.size(), 40u) << "a blank or flat picture";
      if (name != "UIStart") screens->DestroyUI(name);
      run(0.1f);
    }
  }
  std::filesystem::remove_all(data);
  engine::Screen::Set(1080, 1920, 0);
}

}  // namespace
