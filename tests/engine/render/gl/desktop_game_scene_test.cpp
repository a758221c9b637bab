// The game's own scene in the desktop window; needs a display (CI: Xvfb).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/desktop/desktop_app.h"
#include "app/driver/game_host.h"
#include "engine/assets/resources.h"
#include "engine/platform/screen.h"

namespace {

TEST(DesktopGameSceneTest, HomeScreenRendersInTheWindow) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  driver::HostOptions options;
  if (!engine::Resources::LoadPrefab(options.scene)) GTEST_SKIP() << "no game scene yet";
  auto data = std::filesystem::temp_directory_path() / "lunchbox_desktop_game_scene_test";
  std::filesystem::remove_all(data);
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
    for (int i = 0; i < 120; ++i) host.engine().Tick(1 / 60.0f);
    auto path = std::filesystem::path(LUNCHBOX_BINARY_DIR) / "desktop_game_scene.png";
    ASSERT_TRUE(app->SaveScreenshot(path.string()));
    auto px = app->renderer().ReadPixels();
    std::set<uint32_t> colours;
    for (size_t i = 0; i < px.size(); i += 4 * 5) colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
    EXPECT_GT(colours.size(), 20u) << "the frame is not blank";
  }
  std::filesystem::remove_all(data);
  engine::Screen::Set(1080, 1920, 0);
}

}  // namespace
