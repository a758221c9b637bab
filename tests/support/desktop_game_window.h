#pragma once
// The game itself in a real desktop window, on a data folder of its own: a fixture for the
// desktop tests that look at the game's pictures. A test skips itself when there is no display.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/desktop/desktop_app.h"
#include "app/driver/game_host.h"
#include "engine/platform/screen.h"

class DesktopGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    data_ = std::filesystem::temp_directory_path() /
            (std::string("lunchbox_") + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(data_);
    driver::HostOptions options;
    options.dataDir = data_.string();
    options.headless = false;
    host_ = std::make_unique<driver::GameHost>(options);
    desktop::DesktopOptions window;
    window.vsync = false;
    window.sound = false;
    try {
      app_ = std::make_unique<desktop::DesktopApp>(window);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no window: " << e.what();
    }
  }
  void TearDown() override {
    app_.reset();
    host_.reset();
    if (!data_.empty()) std::filesystem::remove_all(data_);
    engine::Screen::Set(1080, 1920, 0);
  }

  // Advances the game by the frames of `seconds` of play.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) host_->engine().Tick(1 / 60.0f);
  }
  // The distinct colours of every `every`-th pixel of the current frame: few means blank or flat.
  size_t DistinctColours(int every) {
    auto px = app_->renderer().ReadPixels();
    std::set<uint32_t> colours;
    for (size_t i = 0; i < px.size(); i += 4 * every)
      colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
    return colours.size();
  }

  std::filesystem::path data_;
  std::unique_ptr<driver::GameHost> host_;
  std::unique_ptr<desktop::DesktopApp> app_;
};
