/*
 * Checks the positions and sizes that horizontal, vertical and grid layout groups give their
 * children, and the size a content size fitter gives its own object. A test builds a small tree
 * with Box, sets fields on the group, then runs a canvas update or a frame before it reads any
 * rectangle, so that the layout pass has seen the final settings. The expected numbers are worked
 * out by hand from padding, spacing and cell sizes. They hold because the fixture's canvas has
 * scale 1, so world corners and layout units agree.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class LayoutGroupTest : public UITest {
 protected:
  // Left and top of a child in its parent's rectangle, with its size.
  static Rect InParent(RectTransform* child) {
    // GetWorldCorners fills four corners: 0 is bottom left, 1 top left and 2 top right. World y
    // grows upwards, so the child's top is subtracted from the parent's top to get a distance that
    // grows downwards. The child needs a RectTransform parent, since the parent pointer is used
    // unchecked.
    Vector3 c[4], p[4];
    child->GetWorldCorners(c);
    child->parentRectTransform()->GetWorldCorners(p);
    return {c[0].x - p[1].x, p[1].y - c[1].y, c[2].x - c[0].x, c[2].y - c[0].y};  // x from left, y from top
  }
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAndAlignment) {
  RectTransform* row = Box("row", {0, 0}, {500, 100});
  auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
  group->padding = {10, 10, 5, 5};
  group->spacing = 20;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  // Vertically, the padding leaves 100 - 5 - 5 = 90, and children are centred in it one by one: a
  // at 5 + (90 - 40) / 2 = 30, b at 5 + (90 - 80) / 2 = 10.
  group->childAlignment = TextAnchor::MiddleCenter;
  RectTransform* a = Box("a", {0, 0}, {100, 40}, row);
  RectTransform* b = Box("b", {0, 0}, {60, 80}, row);
  Canvas::ForceUpdateCanvases();
  // Block width 100 + 20 + 60 = 180 centred in 480: starts at 10 + 150.
  EXPECT_EQ(InParent(a), Rect(160, 30, 100, 40));
  EXPECT_EQ(InParent(b), Rect(280, 10, 60, 80));
  EXPECT_FLOAT_EQ(group->preferredWidth(), 200);
  // The preferred height takes the tallest child plus vertical padding, 80 + 10, while the width
  // adds up the 180 block and 20 of padding.
  EXPECT_FLOAT_EQ(group->preferredHeight(), 90);
}

TEST_F(LayoutGroupTest, ControlledChildrenShareSpareRoomByFlexibleSize) {
  RectTransform* column = Box("col", {0, 0}, {200, 400});
  auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
  group->childControlWidth = group->childControlHeight = true;
  group->childForceExpandWidth = true;
  group->childForceExpandHeight = false;
  RectTransform* fixed = Box("fixed", {0, 0}, {0, 0}, column);
  auto* fe = fixed->gameObject().AddComponent<LayoutElement>();
  fe->preferredHeightValue = 100;
  RectTransform* grow = Box("grow", {0, 0}, {0, 0}, column);
  auto* ge = grow->gameObject().AddComponent<LayoutElement>();
  ge->preferredHeightValue = 50;
  // Preferred heights take 100 + 50 of the 400. The 250 left over goes to the one child with a
  // flexible height, so grow ends at 50 + 250 = 300 and fixed stays at 100.
  ge->flexibleHeightValue = 1;
  RectTransform* skipped = Box("skipped", {0, 0}, {30, 30}, column);
  // An ignored child keeps its own size and takes no share, otherwise its 30 would show up in the
  // heights above.
  skipped->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(InParent(fixed), Rect(0, 0, 200, 100));
  EXPECT_EQ(InParent(grow), Rect(0, 100, 200, 300));
  EXPECT_EQ(skipped->rect().size(), Vector2(30, 30));
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
  RectTransform* grid = Box("grid", {0, 0}, {330, 400});
  auto* group = grid->gameObject().AddComponent<GridLayoutGroup>();
  // Three columns need 3 x 100 + 2 x 10 = 320 and fit in 330, so five cells make two rows: 50 + 5
  // + 50 = 105 high, with cell 3 starting the second row at y 55.
  group->cellSize = {100, 50};
  group->spacing = {10, 5};
  for (int i = 0; i < 5; ++i) Box("c" + std::to_string(i), {0, 0}, {1, 1}, grid);
  Canvas::ForceUpdateCanvases();
  auto cell = [&](int i) { return InParent(static_cast<RectTransform*>(grid->GetChild(i))); };
  EXPECT_EQ(cell(0), Rect(0, 0, 100, 50));
  EXPECT_EQ(cell(2), Rect(220, 0, 100, 50));
  EXPECT_EQ(cell(3), Rect(0, 55, 100, 50));
  EXPECT_FLOAT_EQ(group->preferredHeight(), 105);
  // With two columns the block is 210 wide and still sits at the left edge. Starting from the
  // right mirrors the order inside it, so cell 0 is at x 110 and cell 1 at x 0. Cell 4 opens the
  // third row at y 2 x 55 = 110.
  group->startCorner = GridLayoutGroup::Corner::UpperRight;
  group->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  group->constraintCount = 2;
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(cell(0), Rect(110, 0, 100, 50));
  EXPECT_EQ(cell(1), Rect(0, 0, 100, 50));
  EXPECT_EQ(cell(4), Rect(110, 110, 100, 50));
}

TEST_F(LayoutGroupTest, ContentSizeFitterFollowsTextAndGroups) {
  RectTransform* label = Box("label", {0, 0}, {10, 10});
  auto* text = label->gameObject().AddComponent<Text>();
  text->fontSize = 20;
  text->text = "Recharge";
  auto* fitter = label->gameObject().AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Frame();
  // Eight characters of half the font size give 8 x 10 = 80, and one line is 1.25 x 20 = 25 high.
  EXPECT_EQ(label->rect().size(), Vector2(80, 25));

  RectTransform* list = Box("list", {0, 0}, {300, 0});
  auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
  group->spacing = 10;
  group->padding.top = 20;
  list->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) Box("row", {0, 0}, {300, 100}, list);
  Frame();
  // Top padding 20, three rows of 100 and two gaps of 10.
  EXPECT_FLOAT_EQ(list->rect().height, 20 + 300 + 20);
}

}  // namespace
}  // namespace ui_test
