/*
 * Drives simulated pointer, key and text input through whole frames and checks what the static
 * Input queries report. The Simulate calls only queue an event; an engine Tick applies it, and the
 * queries then describe that frame, so the tests queue, tick and read in that order. Down and up
 * flags and typed text last for one frame, while a touch stays listed until the frame after the
 * one that reports its end.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

using namespace engine;

class InputTest : public ::testing::Test {
 protected:
  void Frame() { engine.Tick(1.0f / 60); }
  Engine engine;
};

TEST_F(InputTest, PressMoveReleaseGoThroughTouchPhases) {
  Input::SimulatePointerDown({100, 200});
  EXPECT_EQ(Input::touchCount(), 0);  // takes effect with the next frame
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::SimulatePointerMove({110, 190});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
  Input::SimulatePointerUp({120, 190});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 190));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

// An up queued behind its own down is held back for a frame; if both were applied together, the
// press could not be seen as a separate down and up.
TEST_F(InputTest, PressAndReleaseQueuedTogetherTakeTwoFrames) {
  Input::SimulatePointerDown({1, 1});
  Input::SimulatePointerUp({1, 1});
  Input::SimulateKeyDown(KeyCode::Escape);
  Input::SimulateKeyUp(KeyCode::Escape);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::anyKeyDown());
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, TouchesAreListedInPressOrder) {
  Input::SimulatePointerDown({5, 5}, 3);
  Frame();
  Input::SimulatePointerDown({6, 6}, 1);
  Input::SimulateText("hé");
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // The index follows press order, not finger number: finger 3 came first.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_FALSE(Input::GetMouseButton(0));  // finger 0 is not down
  EXPECT_EQ(Input::inputString(), "hé");
  Frame();
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_THROW(Input::GetTouch(2), std::out_of_range);
}

// Input is reached through static calls, yet a touch still held when its engine is destroyed must
// not reach the next one. The inner scope destroys the first engine before the second is made.
TEST(InputFreshEngineTest, StateDoesNotOutliveItsEngine) {
  {
    Engine engine;
    Input::SimulatePointerDown({1, 1});
    engine.Tick(0.1f);
    EXPECT_EQ(Input::touchCount(), 1);
  }
  Engine engine;
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::multiTouchEnabled());
}

}  // namespace
