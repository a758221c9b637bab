/*
 * Checks that debug labels and pictures are recorded in call order with their rectangle, text and
 * style, and that the list lasts for one frame: a tick or an explicit clear empties it.
 */
#include "engine/render/debug_text.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace engine {
namespace {

TEST(DebugTextTest, RecordsTheDrawsOfTheRunningFrameOnly) {
  Engine engine;
  DebugText::Clear();
  engine.Tick(1.0f / 60);
  DebugTextStyle big;
  big.fontSize = 24;
  big.alignment = TextAnchor::UpperRight;
  DebugText::Label({10, 20, 100, 30}, "FPS 60.0", big);
  DebugText::Picture({0, 0, 64, 64}, nullptr);
  ASSERT_EQ(DebugText::Draws().size(), 2u);
  EXPECT_EQ(DebugText::Draws()[0].text, "FPS 60.0");
  EXPECT_EQ(DebugText::Draws()[0].rect, (DebugRect{10, 20, 100, 30}));
  EXPECT_EQ(DebugText::Draws()[0].style.fontSize, 24);
  EXPECT_EQ(DebugText::Draws()[1].text, "");
  // This tick begins a new frame, so the two draws made since the first tick are gone.
  engine.Tick(1.0f / 60);
  EXPECT_TRUE(DebugText::Draws().empty());
  DebugText::Label({0, 0, 1, 1}, "next", {});
  EXPECT_EQ(DebugText::Draws().size(), 1u);
  DebugText::Clear();
  EXPECT_TRUE(DebugText::Draws().empty());
}

}  // namespace
}  // namespace engine
