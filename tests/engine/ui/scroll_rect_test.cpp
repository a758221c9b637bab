/*
 * Drives a vertical scroll area with simulated pointer input and checks where its content ends up.
 * The set-up puts 1200 units of content in a 400 unit masked view, which leaves a scroll range of
 * 800. The content's anchored y is 0 at the top and grows as the content moves up, while the
 * normalized position runs from 1 at the top to 0 at the bottom. Drag feeds the input one frame at
 * a time, and tests then let more frames pass to see coasting and spring-back.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class ScrollRectTest : public UITest {
 protected:
  void SetUp() override {
    // Has to come first, because it creates the canvas that the boxes below are attached to.
    UITest::SetUp();
    Image* view = ImageBox("Scroll View", {0, 0}, {400, 400});
    view->gameObject().AddComponent<RectMask2D>();
    content = Box("Content", {0, 0}, {400, 1200}, view->rectTransform());
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    // Once the anchors stretch across the view, x is a difference to the view's width. The 400
    // given to Box would now make the content 800 wide, so it is reset to 0.
    content->sizeDelta = {0, 1200};
    content->anchoredPosition = {0, 0};
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    Frame();
  }
  // Presses, moves in equal steps with a frame after each one, then releases. Screen is the
  // fixture's helper here, so both points are relative to the canvas centre.
  void Drag(Vector2 from, Vector2 to, int steps) {
    Input::SimulatePointerDown(Screen(from));
    Frame();
    for (int i = 1; i <= steps; ++i) {
      // The cast keeps the division in floating point; as integers, i / steps would be 0 until the
      // last step.
      Input::SimulatePointerMove(Screen(from + (to - from) * (float(i) / steps)));
      Frame();
    }
    Input::SimulatePointerUp(Screen(to));
    Frame();
  }
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOn) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  Drag({0, -100}, {0, 100}, 4);
  float afterDrag = content->anchoredPosition.y;
  // The pointer moved 200, of which the first 50 went to reach the drag threshold; the
  // release frame already coasts on.
  EXPECT_GT(afterDrag, 150);
  EXPECT_LT(afterDrag, 200);
  EXPECT_GT(scroll->velocity().y, 0);
  // Half a second of coasting, enough to show movement after the release; the 600 frames further
  // down are ten seconds, by which time it has slowed.
  for (int i = 0; i < 30; ++i) Frame();
  float coasted = content->anchoredPosition.y;
  EXPECT_GT(coasted, afterDrag);
  float speedLater = scroll->velocity().y;
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_LT(scroll->velocity().y, speedLater);
  // The content can move by 1200 - 400 = 800 before its lower end meets the view's.
  EXPECT_LE(content->anchoredPosition.y, 800 + 1e-3);  // springs back inside at the end
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterOverscroll) {
  Drag({0, 100}, {0, -100}, 4);  // pulls the top of the content below the view's top
  float pulled = content->anchoredPosition.y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);  // rubber band: less than the pointer moved
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // The same pull as in the elastic test, starting at the top end, but here the content must not
  // give way at all.
  Drag({0, 100}, {0, -100}, 4);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndIsReported) {
  std::vector<Vector2> reported;
  scroll->onValueChanged.AddListener([&](Vector2 v) { reported.push_back(v); });
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition.y, 800, 1e-3);
  // Halfway along the range of 800 is 400. The position is read before any frame runs, whereas the
  // report to listeners is checked after one.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition.y, 400, 1e-3);
  Frame();
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back().y, 0.5f, 1e-4);
}

// A scroll area that replaces the drag: it only counts the drags.
struct CountingScroll : ScrollRect {
  int drags = 0;
  // Does not call the base handler, so the content stays put and the count is the sole effect of a
  // drag.
  void OnDrag(PointerEventData&) override { ++drags; }
};

TEST_F(ScrollRectTest, DerivedScrollAreaReplacesTheDragHandler) {
  // Both components sit on the same object, so the first is switched off to keep it from moving
  // the content.
  scroll->SetEnabled(false);
  auto* counting = scroll->gameObject().AddComponent<CountingScroll>();
  counting->content = content;
  Drag({0, -100}, {0, 100}, 4);
  // One call for each of the four moves, including the first, which reaches the drag threshold.
  EXPECT_EQ(counting->drags, 4);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(ScrollRectTest, RectMaskClipsAndFiltersHits) {
  Image* row = ImageBox("row", {0, -550}, {400, 100}, content);  // below the view
  auto lists = Canvas::CollectAllDrawLists();
  // Without this flag the test would pass with no check made if the row had no batch in the list.
  bool found = false;
  for (auto& b : lists[0].batches)
    if (b.graphic == row) {
      found = true;
      EXPECT_TRUE(b.clipped);
      EXPECT_EQ(b.clipRect, Rect(340, 760, 400, 400));
    }
  EXPECT_TRUE(found);
  EXPECT_EQ(EventSystem::current().RaycastFirst(Screen({0, -250})).gameObject, nullptr);
}

}  // namespace
}  // namespace ui_test
