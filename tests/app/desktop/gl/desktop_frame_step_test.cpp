// The window's frame loop advances the game in fixed steps of 1/60 s, whatever the display's
// rate: game time, animations and waits of the window match the headless runs frame for frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/render/gl/desktop_window_fixture.h"

namespace {

using DesktopFrameStepTest = DesktopWindowTest;

TEST_F(DesktopFrameStepTest, EveryTickOfTheWindowIsOneSixtiethOfASecond) {
  std::vector<float> steps;
  engine::FrameHook hook = engine_->AddFrameHook(engine::FramePhase::Input, engine::HookOrder::kGame,
                                                 [&] { steps.push_back(engine::Time::unscaledDeltaTime()); });
  app_->Run([&] {
    if (steps.size() >= 12) app_->Quit();
  });
  ASSERT_GE(steps.size(), 12u);
  for (float step : steps) EXPECT_EQ(step, 1.0f / 60);
  EXPECT_NEAR(engine::Time::unscaledTime(), steps.size() / 60.0, 1e-4);
}

}  // namespace
