// The headless driver's own commands.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/clock.h"
#include "support/harness.h"

using testing_support::Harness;

TEST(DriverTest, FramesAndWaitAdvanceWholeFrames) {
  Harness h;
  h.Run("frames 30\nwait 0.5");
  EXPECT_EQ(engine::Time::frameCount(), 60);
}

TEST(DriverTest, PrintTellsActiveStateAndExpectChecksIt) {
  Harness h;
  auto* root = engine::GameObject::Create("Root Object");
  auto* child = engine::GameObject::Create("Child", &root->transform());
  child->SetActive(false);
  EXPECT_EQ(h.Output("print \"Root Object\"/Child"), "Root Object/Child: inactive\n");
  h.Run("expect \"Root Object\" active");
  EXPECT_THROW(h.Run("expect \"Root Object\"/Child active"), driver::CommandError);
  EXPECT_THROW(h.Run("print Missing/Path"), driver::CommandError);
}

TEST(DriverTest, UnknownCommandAndBadArgumentsAreErrors) {
  Harness h;
  EXPECT_THROW(h.Run("jump 3"), driver::CommandError);
  EXPECT_THROW(h.Run("frames many"), driver::CommandError);
  EXPECT_NO_THROW(h.Run("# a comment\n\n"));
}

TEST(DriverTest, ClockSetsTheWallClock) {
  Harness h;
  h.Run("clock 2026-03-01 08:30:00");
  auto local = engine::Clock::Local();
  EXPECT_EQ(local.year, 2026);
  EXPECT_EQ(local.month, 3);
  EXPECT_EQ(local.hour, 8);
  engine::Clock::UseSystemClock();
}

TEST(DriverTest, ScriptStopsAtFirstErrorWithOneLine) {
  std::ostringstream out;
  engine::Engine engine;
  driver::Driver d(out);
  std::istringstream script("frames 1\nnope\nframes 1\n");
  EXPECT_EQ(d.RunScript(script), 1);
  EXPECT_EQ(out.str(), "error: unknown command \"nope\" (line 2)\n");
  EXPECT_EQ(engine::Time::frameCount(), 1);
}
