// The scroll geometry the scroll rect and the recycling scroll view share: the wheel's move
// and the dragged position at the content's edges.
#include "engine/ui/scroll_geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A view 100 x 100 at the origin, and content 100 wide, 300 tall whose top edge meets the
// view's top: it can scroll up by 200 and not down.
const Rect kView(0, 0, 100, 100);
const Rect kContent(0, -200, 100, 300);

TEST(ScrollGeometryTest, TheWheelMovesAlongTheAxesThatScroll) {
  struct Case {
    Vector2 wheel;
    bool horizontal, vertical;
    Vector2 expected;
  } cases[] = {
      {{0, -30}, false, true, {0, 60}},    // wheel down scrolls the content up
      {{-40, 10}, false, true, {0, -80}},  // the larger, sideways, turn drives the one axis
      {{0, -30}, true, false, {60, 0}},    // a horizontal view takes the wheel's y on x
      {{5, -30}, true, true, {10, 60}},    // both axes: each as it comes
  };
  for (const Case& c : cases) {
    Vector2 got = WheelScrollPosition({0, 0}, c.wheel, 2, kContent, kView, c.horizontal, c.vertical, false);
    EXPECT_EQ(got, c.expected) << c.wheel.x << "," << c.wheel.y;
  }
}

TEST(ScrollGeometryTest, ClampedWheelScrollingStopsAtTheContentsEdges) {
  EXPECT_EQ(WheelScrollPosition({0, 0}, {0, 30}, 2, kContent, kView, false, true, true), Vector2(0, 0));
  EXPECT_EQ(WheelScrollPosition({0, 0}, {0, -300}, 1, kContent, kView, false, true, true), Vector2(0, 200));
  EXPECT_EQ(WheelScrollPosition({0, 0}, {0, 30}, 2, kContent, kView, false, true, false), Vector2(0, -60));
}

TEST(ScrollGeometryTest, ContentDraggedPastItsEdgeStopsThereOrStretchesLessThanThePointer) {
  const Vector2 dragged(0, -50), offset(0, 50);  // 50 past the top edge
  EXPECT_EQ(DragPosition(dragged, offset, kView, false), Vector2(0, 0));
  Vector2 elastic = DragPosition(dragged, offset, kView, true);
  EXPECT_LT(elastic.y, 0);
  EXPECT_GT(elastic.y, -50);
  EXPECT_EQ(DragPosition({3, 7}, {0, 0}, kView, true), Vector2(3, 7));  // inside: where the pointer put it
}

TEST(ScrollGeometryTest, NormalisedPositionRunsFromStartToEndAndTheShiftReachesIt) {
  EXPECT_FLOAT_EQ(NormalizedPosition(kContent, kView, 1), 1);  // its top in view: the end of y
  const float shift = ShiftToNormalizedPosition(kContent, kView, 0.25f, 1);
  EXPECT_FLOAT_EQ(shift, 150);
  const Rect moved(kContent.x, kContent.y + shift, kContent.width, kContent.height);
  EXPECT_FLOAT_EQ(NormalizedPosition(moved, kView, 1), 0.25f);
  // Content no larger than the view reads by the side it sticks out on.
  EXPECT_EQ(NormalizedPosition(Rect(10, 0, 50, 100), kView, 0), 0);
  EXPECT_EQ(NormalizedPosition(Rect(-10, 0, 50, 100), kView, 0), 1);
}

}  // namespace
}  // namespace engine
