#pragma once
// A real window for the desktop tests; a test skips itself when there is no display.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/desktop/desktop_app.h"
#include "engine/core/engine.h"
#include "engine/platform/screen.h"

class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    engine_ = std::make_unique<engine::Engine>();
    desktop::DesktopOptions options;
    options.vsync = false;
    options.sound = false;
    try {
      app_ = std::make_unique<desktop::DesktopApp>(options);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no window: " << e.what();
    }
  }
  void TearDown() override {
    app_.reset();
    engine_.reset();
    engine::Screen::Set(1080, 1920, 0);
  }
  // A pixel of a frame read back from the renderer, by screen point (origin bottom left).
  engine::Color PixelAt(const std::vector<uint8_t>& rgba, int x, int y) const {
    const int w = app_->renderer().width(), h = app_->renderer().height();
    const uint8_t* p = &rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
  }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<desktop::DesktopApp> app_;
};
