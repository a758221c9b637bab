/*
 * Checks a list view that shows many entries through a small set of reused objects. From the
 * content's position it works out the first line on show, assigns its objects to the entries from
 * there on, and reports newly shown entries through a render callback. Dragging, the wheel,
 * inertia and timed scrolling all move the content, so the tests move it by one of these routes,
 * usually run frames, and read back positions, indexes and the log of rendered entries.
 */
#include "game/widgets/scroll_view.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;

// A 400 x 420 view with items of 100 x 100: 4.2 lines fit.
class ScrollViewTest : public ui_test::UITest {
 protected:
  void Make(unsigned count, unsigned perLine, bool loop = false,
            ScrollView::MovementType movement = ScrollView::MovementType::Elastic, Vector2 space = {0, 0}) {
    RectTransform* root = Box("List", {0, 0}, {400, 420});
    root->gameObject().AddComponent<Image>();  // catches the pointer
    RectTransform* viewport = Box("Viewport", {0, 0}, {0, 0}, root);
    // With stretched anchors, a size of zero makes the viewport exactly as large as its parent,
    // 400 x 420.
    viewport->anchorMin = {0, 0};
    viewport->anchorMax = {1, 1};
    content = Box("Content", {0, 0}, {400, 0}, viewport);
    RectTransform* item = Box("Item", {0, 0}, {100, 100}, content);
    // Items let the pointer through, so a press on one reaches the image on the root and drags the
    // list.
    item->gameObject().AddComponent<Image>()->raycastTarget = false;
    view = root->gameObject().AddComponent<ScrollView>();
    view->m_Content = content;
    view->m_Prefab = item;
    view->m_NumItems = count;
    view->m_FixedCount = perLine;
    view->m_Loop = loop;
    view->m_MovementType = movement;
    // The expected positions below use 5 at each side, 10 at the top and 20 at the bottom.
    view->m_Margin = {5, 5, 10, 20};
    view->m_Space = space;
    view->m_OnItemRender.AddListener([this](int entry, RectTransform*) { rendered.push_back(entry); });
    // The settings above are in place before the first frame, so the list is built from them.
    for (int i = 0; i < 4; ++i) Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Finds the object now showing an entry, or returns null if none does. Inactive items are
  // skipped, so an index left on one cannot match. Tests ask again after scrolling because objects
  // change entries.
  const ScrollView::ItemInfo* ShowingVirtual(int index) const {
    for (const auto& item : view->virtualItems())
      if (item.active && item.virtualIndex == index) return &item;
    return nullptr;
  }
  void ScrollContentTo(float y) {
    content->SetAnchoredPosition({content->anchoredPosition.x, y});
    Frame();
  }
  // Drags by dy in equal steps with a frame after each, so the view sees a movement over time and
  // can derive a velocity. The release is at the last move's point and adds no distance of its
  // own.
  void Fling(float dy, int steps) {
    Vector2 from = Screen({0, -150});
    Input::SimulatePointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Input::SimulatePointerMove(from + Vector2(0, dy * float(i) / float(steps)));
      Frame();
    }
    Input::SimulatePointerUp(from + Vector2(0, dy));
    Frame();
  }
  ScrollView* view = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> rendered;
};

TEST_F(ScrollViewTest, MakesTheObjectsThatFitThePlusOneLine) {
  Make(100, 2);
  ASSERT_TRUE(view->hasInit());
  // 420 / 100 rounds up to 5 lines, and a spare line covers the one cut off at the edge while
  // scrolling: 6 lines of 2 make 12.
  EXPECT_EQ(view->maxInit(), 12);
  EXPECT_EQ(view->virtualItems().size(), 12u);
  EXPECT_EQ(content->anchorMin, Vector2(0, 1));
  EXPECT_EQ(content->pivot, Vector2(0, 1));
  // Two columns of 100 plus margins are narrower than the view: the view's width.
  EXPECT_EQ(content->sizeDelta, Vector2(400, 100 * 50 + 30 - 1 * 0));
  EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_FALSE(view->m_Prefab->gameObject().activeSelf());
}

TEST_F(ScrollViewTest, ItemsSitInLinesInsideTheMargins) {
  Make(100, 2, false, ScrollView::MovementType::Elastic, {4, 6});
  const struct {
    int entry;
    Vector2 centre;
  } cases[] = {{0, {55, -60}}, {1, {159, -60}}, {2, {55, -166}}, {5, {159, -272}}};
  for (const auto& c : cases) {
    const ScrollView::ItemInfo* item = ShowingVirtual(c.entry);
    ASSERT_NE(item, nullptr) << c.entry;
    EXPECT_EQ(item->transform->anchoredPosition, c.centre) << c.entry;
    EXPECT_EQ(item->transform->gameObject().name(), std::to_string(c.entry));
  }
}

TEST_F(ScrollViewTest, ScrollingReusesObjectsAndDrawsOnlyNewEntries) {
  Make(100, 2);
  std::set<const GameObject*> objects;
  for (const auto& item : view->virtualItems()) objects.insert(&item.transform->gameObject());
  rendered.clear();
  ScrollContentTo(250);  // line floor((250 - 10) / 100) = 2
  EXPECT_EQ(view->currentLine(), 2);
  EXPECT_EQ(view->startIndex(), 4);
  EXPECT_EQ(view->endIndex(), 16);
  // The objects of entries 0 to 3 went out of range and took over 12 to 15. Entries 4 to 11 stay
  // on show, so they are not rendered again.
  EXPECT_EQ(rendered, (std::vector<int>{12, 13, 14, 15}));
  std::set<const GameObject*> after;
  for (const auto& item : view->virtualItems()) after.insert(&item.transform->gameObject());
  EXPECT_EQ(after, objects);
  rendered.clear();
  ScrollContentTo(260);  // same line: nothing moves
  EXPECT_TRUE(rendered.empty());
}

TEST_F(ScrollViewTest, AShortListMakesOnlyItsEntries) {
  Make(3, 1);
  EXPECT_EQ(view->virtualItems().size(), 3u);
  // The end index is exclusive and stops at the entry count, although up to six objects would be
  // allowed.
  EXPECT_EQ(view->endIndex(), 3);
}

TEST_F(ScrollViewTest, AnEmptyListIsAsHighAsItsMarginsMinusOneSpace) {
  Make(0, 1);
  view->m_Space = {0, 5};
  view->SetNumItems(0);
  // The height counts one gap fewer than there are lines, so zero lines leave minus one gap: 30 -
  // 5 = 25.
  EXPECT_EQ(content->sizeDelta.y, 10 + 20 - 5);
  EXPECT_TRUE(view->virtualItems().empty());
}

TEST_F(ScrollViewTest, ALoopingListWrapsIndexesBothWays) {
  Make(10, 1, true, ScrollView::MovementType::Unrestricted);
  EXPECT_EQ(view->virtualItems().size(), 6u);
  ScrollContentTo(-100);  // one line above the first
  const ScrollView::ItemInfo* before = ShowingVirtual(-1);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->actualIndex, 9);
  EXPECT_EQ(before->transform->gameObject().name(), "9");
  // Entry -1 spans y 0 to 100, so its centre is 50. A looping list leaves out the top margin of
  // 10; with it the centre would be 40.
  EXPECT_EQ(before->transform->anchoredPosition, Vector2(55, 50));
  ScrollContentTo(500);
  // At 500 the first line is 5, so the six objects cover 5 to 10, and 10 wraps to entry 0.
  const ScrollView::ItemInfo* after = ShowingVirtual(10);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->actualIndex, 0);
  EXPECT_EQ(view->virtualItems().size(), 6u);
}

TEST_F(ScrollViewTest, TurningLoopingOnAddsObjectsUpToTheMaximum) {
  Make(3, 1);
  EXPECT_EQ(view->virtualItems().size(), 3u);
  view->SetLoop(true);
  // Once indexes wrap, the three entries repeat to fill all six objects, so an entry can be on
  // show twice.
  EXPECT_EQ(view->virtualItems().size(), 6u);
}

TEST_F(ScrollViewTest, IndexWrapAndEasing) {
  // In C++ the remainder keeps the sign of the dividend: -11 % 10 is -1, which needs another 10 to
  // become 9. A count of 0 must give 0 without dividing.
  const int wraps[][3] = {{-1, 10, 9}, {-10, 10, 0}, {-11, 10, 9}, {10, 10, 0},
                          {23, 10, 3}, {4, 10, 4},   {5, 0, 0}};
  for (auto& w : wraps) EXPECT_EQ(ScrollView::GetLoopPosition(w[0], w[1]), w[2]) << w[0] << " in " << w[1];
  // The first half follows 4t³, so 0.25 gives 0.0625. The second half mirrors it: 1 - 4 * 0.25³ =
  // 0.9375.
  const float eases[][2] = {{0, 0}, {0.25f, 0.0625f}, {0.5f, 0.5f}, {0.75f, 0.9375f}, {1, 1}};
  for (auto& e : eases) EXPECT_FLOAT_EQ(ScrollView::EaseInOutCubic(0, 1, e[0]), e[1]);
  EXPECT_FLOAT_EQ(ScrollView::EaseInOutCubic(10, 20, 0.5f), 15);
}

TEST_F(ScrollViewTest, TheClosestLoopLineGoesTheShortWayRound) {
  Make(10, 1, true, ScrollView::MovementType::Unrestricted);
  const int cases[][2] = {{9, -1}, {3, 3}, {5, 5}, {6, -4}, {19, -1}};
  for (auto& c : cases) EXPECT_EQ(view->GetClosestLoopIndex(c[0]), c[1]) << c[0];
}

TEST_F(ScrollViewTest, BackTopReachesTheFirstEntryInOneFrame) {
  Make(100, 2);
  ScrollContentTo(1000);
  view->BackTop();
  Frame();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 10);  // the top margin
  EXPECT_FALSE(view->autoScroll().Enable);
  EXPECT_EQ(view->startIndex(), 0);
}

TEST_F(ScrollViewTest, ScrollToGlidesToTheEntrysLine) {
  Make(100, 2);
  view->ScrollTo(21, 0.5f);  // line 10
  EXPECT_EQ(view->autoScroll().EndScrollPosition, Vector2(0, 100 * 10 + 10));
  Frame();
  float early = content->anchoredPosition.y;
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1010);
  Frames(40);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 1010);
  EXPECT_FALSE(view->autoScroll().Enable);
  EXPECT_EQ(view->startIndex(), 20);
}

TEST_F(ScrollViewTest, AListWithEndsNeverJumpsRoundTheBack) {
  Make(10, 1);
  view->ScrollTo(9, 0);
  EXPECT_EQ(view->autoScroll().EndScrollPosition, Vector2(0, 100 * 9 + 10));
}

TEST_F(ScrollViewTest, DraggingMovesTheListAndInertiaCarriesItOn) {
  Make(100, 1);
  Fling(200, 4);
  float released = content->anchoredPosition.y;
  EXPECT_GT(released, 100);
  EXPECT_GT(view->velocity().y, 0);
  Frames(20);
  EXPECT_GT(content->anchoredPosition.y, released);
  Frames(600);
  // The comparison is exact, so inertia must end by setting the velocity to zero, not merely by
  // shrinking it.
  EXPECT_EQ(view->velocity(), Vector2(0, 0));
}

TEST_F(ScrollViewTest, AFlingThatSlowsDownSnapsToTheNearestEntry) {
  Make(100, 1);
  view->m_AutoAttach = true;
  Fling(230, 4);
  bool snapping = false;
  for (int i = 0; i < 600 && !snapping; ++i) {
    Frame();
    snapping = view->autoScroll().Enable;
    if (snapping) {
      // Inertia has to stop as the snap starts, or both would move the content at once.
      EXPECT_EQ(view->velocity(), Vector2(0, 0));
      EXPECT_FLOAT_EQ(view->autoScroll().Duration, 0.5f);
    }
  }
  ASSERT_TRUE(snapping);
  Frames(60);
  EXPECT_FALSE(view->autoScroll().Enable);
  float y = content->anchoredPosition.y;
  // Resting on a line: 100 per line from the top margin, less one (empty) space.
  EXPECT_FLOAT_EQ(std::fmod(y - 10, 100.0f), 0);
}

TEST_F(ScrollViewTest, AnOverscrolledReleaseSnapsInsteadOfSpringingBack) {
  Make(100, 1);
  view->m_AutoAttach = true;
  Fling(-150, 3);  // pulls the top of the list down into the view
  EXPECT_LT(content->anchoredPosition.y, 0);
  Frame();
  EXPECT_TRUE(view->autoScroll().Enable);
  Frames(60);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 10);
}

TEST_F(ScrollViewTest, TheWheelScrollsAlongTheMotionAxis) {
  Make(100, 1, false, ScrollView::MovementType::Clamped);
  view->m_ScrollSensitivity = 2;
  PointerEventData e;
  e.scrollDelta = {0, -30};
  view->OnScroll(e);
  // The wheel's sign is reversed and scaled: -(-30) * 2 = 60. The first opposite turn below brings
  // the content back to 0, and the second is held there.
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 60);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
  e.scrollDelta = {0, 30};
  view->OnScroll(e);
  view->OnScroll(e);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);  // clamped at the top
}

TEST_F(ScrollViewTest, TheScaleCurveShrinksItemsAwayFromTheCentre) {
  Make(100, 1);
  view->m_ScaleCurve = true;
  view->m_ScaleAnimation = AnimationCurve::Linear(0, 1, 1, 0.5f);
  ScrollContentTo(50);  // entry 2's centre (y -260 in the content) is 0 from the view's centre... near it
  for (const auto& item : view->virtualItems()) {
    if (!item.active) continue;
    Vector3 centre = item.transform->position();
    float d = std::abs(centre.y - 960);
    // The curve is read at the distance from the view's centre divided by the view's height, and
    // falls from 1 to 0.5. An item 210 away gets 1 - 0.5 * 210 / 420 = 0.75.
    EXPECT_NEAR(item.transform->localScale().x, 1 - 0.5f * d / 420, 1e-3) << item.virtualIndex;
  }
}

TEST_F(ScrollViewTest, AHorizontalListRunsInColumnsBelowTheTopMargin) {
  RectTransform* root = Box("Row", {0, 0}, {400, 420});
  root->gameObject().AddComponent<Image>();
  RectTransform* viewport = Box("Viewport", {0, 0}, {0, 0}, root);
  viewport->anchorMin = {0, 0};
  viewport->anchorMax = {1, 1};
  content = Box("Content", {0, 0}, {0, 420}, viewport);
  RectTransform* item = Box("Item", {0, 0}, {100, 100}, content);
  view = root->gameObject().AddComponent<ScrollView>();
  view->m_MotionType = ScrollView::MotionType::Horizontal;
  view->m_Content = content;
  view->m_Prefab = item;
  view->m_NumItems = 30;
  view->m_FixedCount = 3;
  view->m_Space = {10, 0};
  view->m_Margin = {5, 5, 10, 20};
  Frames(4);
  // Columns repeat every 110, so 400 needs 4 of them, plus a spare one, each with 3 rows.
  EXPECT_EQ(view->maxInit(), 3 * (4 + 1));
  // 10 columns of 100 with 9 gaps of 10 and the side margins; rows at least the view's height.
  EXPECT_EQ(content->sizeDelta, Vector2(100 * 10 + 10 + 9 * 10, 420));
  const ScrollView::ItemInfo* fifth = ShowingVirtual(4);  // column 1, row 1
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth->transform->anchoredPosition, Vector2(1.5f * 100 + 10 + 5, -1.5f * 100 - 10));
  content->SetAnchoredPosition({-230, 0});  // floor((230 - 5) / 110) = 2
  Frame();
  EXPECT_EQ(view->currentLine(), 2);
  EXPECT_EQ(view->startIndex(), 6);
  // Entry 9 is in column 3 and the target counts 2 gaps: 300 + 20 + 5 = 325. It is negative
  // because the content moves left to show later columns.
  EXPECT_EQ(view->CalculateClosestPosition(9), Vector2(-(100 * 3 + 10 * 2 + 5), 0));
}

TEST_F(ScrollViewTest, ZeroSizesAndCountsAreSafe) {
  Make(50, 0);  // no count per line: one
  EXPECT_EQ(view->maxInit(), 6);
  view->m_Prefab->sizeDelta = {0, 0};
  view->ResetList();
  Frames(3);
  EXPECT_EQ(view->maxInit(), 1);
  EXPECT_EQ(view->virtualItems().size(), 1u);
  ScrollContentTo(300);
  EXPECT_EQ(view->currentLine(), 0);
  view->SetNumItems(0);
  view->SetLoop(true);
  view->RefreshList();
  // With no entries there is nothing to wrap round, so the current line is returned unchanged.
  EXPECT_EQ(view->GetClosestLoopIndex(3), view->currentLine());
}

}  // namespace
