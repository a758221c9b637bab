// Level 1 played in the desktop window with the mouse: every tap and drag of the script goes
// through the window's event queue as a mouse event, as a person's mouse would send it.
// Needs a display (CI: Xvfb).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/desktop/desktop_app.h"
#include "app/driver/driver.h"
#include "app/driver/game_host.h"
#include "engine/platform/screen.h"
#include "engine/platform/temp_folder.h"

namespace {

int CountMousePresses(void* presses, SDL_Event* e) {
  if (e->type == SDL_MOUSEBUTTONDOWN) ++*static_cast<int*>(presses);
  return 0;
}

TEST(DesktopMousePlayTest, LevelOneIsPlayedToItsEndWithTheMouseInTheWindow) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  const TempFolder data;  // of its own, so runs side by side never share a save
  const auto shot = std::filesystem::path(LUNCHBOX_BINARY_DIR) / "desktop_level_one_in_play.png";
  driver::HostOptions options;
  options.dataDir = data.path();
  options.headless = false;
  {
    driver::GameHost host(options);
    std::ostringstream out;
    driver::Driver runner(out);
    std::istringstream script("tap UIStart.btnStart\nwait 3\nautoplay 3\nscreenshot " + shot.string() +
                              "\nautoplay\nprint-state\n");
    desktop::DesktopOptions window;
    window.vsync = false;
    window.sound = false;
    int presses = 0;
    SDL_AddEventWatch(CountMousePresses, &presses);
    const int status = desktop::RunDesktopScript(window, runner, script);
    SDL_DelEventWatch(CountMousePresses, &presses);
    if (status != 0 && out.str().empty()) GTEST_SKIP() << "no window";
    ASSERT_EQ(status, 0) << out.str();
    EXPECT_NE(out.str().find("state GameOver"), std::string::npos) << out.str();
    // The start button, the two dishes and the six cells at the least.
    EXPECT_GE(presses, 9);
    EXPECT_TRUE(std::filesystem::exists(shot));
  }
  engine::Screen::Set(1080, 1920, 0);
}

}  // namespace
