/*
 * Checks how anchors, pivot, anchored position and size delta turn into screen rectangles, from
 * the root canvas through nested boxes to a prefab read from JSON. Tests set those fields and
 * compare world corners, which on this canvas are screen pixels with the origin at the bottom
 * left. Further tests go the opposite way: a size, a local position or a new parent is given and
 * the anchored values must follow. The scaler and screen-point tests change the screen size, which
 * the fixture's TearDown puts back for the next test.
 */
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class RectLayoutTest : public UITest {};

// Compares bottom left, top right and top left. The third corner is there to catch a wrong corner
// order, which the other two could miss.
void ExpectCorners(RectTransform* rt, Vector2 min, Vector2 max) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, min.x, 1e-3);
  EXPECT_NEAR(c[0].y, min.y, 1e-3);
  EXPECT_NEAR(c[2].x, max.x, 1e-3);
  EXPECT_NEAR(c[2].y, max.y, 1e-3);
  EXPECT_NEAR(c[1].x, min.x, 1e-3);  // top left
  EXPECT_NEAR(c[1].y, max.y, 1e-3);
}

TEST_F(RectLayoutTest, RootCanvasCoversTheScreen) {
  auto* rt = static_cast<RectTransform*>(&canvas->transform());
  // The rect is measured from the pivot, which is in the middle, hence the negative half sizes;
  // the world corners start at 0, 0.
  EXPECT_EQ(rt->rect(), Rect(-540, -960, 1080, 1920));
  ExpectCorners(rt, {0, 0}, {1080, 1920});
}

TEST_F(RectLayoutTest, AnchorsPivotAndSize) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Vector2 cornerMin, cornerMax;
  };
  // Size adds to the span between the anchors. In the second case the anchors span 1080 x 1920, so
  // -100, -200 leaves 980 x 1720, centred with margins of 50 and 100. In the third the pivot lands
  // at 1080 - 10, 1920 - 20, which is the top right corner itself.
  const Case cases[] = {
      // point anchor at the centre
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935}, {590, 985}},
      // stretched with margins
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100}, {1030, 1820}},
      // top right corner, pivot top right, moved inward
      {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850}, {1070, 1900}},
      // stretched horizontally along the bottom, pivot bottom left
      {{0, 0}, {1, 0}, {0, 0}, {0, 30}, {0, 80}, {0, 30}, {1080, 110}},
  };
  for (const Case& c : cases) {
    auto* rt = Box("b", c.position, c.size);
    // Anchors and pivot change after Box has set position and size, and no frame runs before the
    // check, so the corners have to reflect the current fields at once.
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    ExpectCorners(rt, c.cornerMin, c.cornerMax);
  }
}

TEST_F(RectLayoutTest, NestedRectsLayOutInsideTheirParent) {
  auto* panel = Box("panel", {100, 0}, {400, 400});
  auto* child = Box("child", {0, 0}, {0, 0}, panel);
  child->anchorMin = {0.5f, 0};
  child->anchorMax = {1, 0.5f};
  // The panel is centred at 640, 960 and covers 440 to 840 by 760 to 1160. The child has no size
  // or offset of its own, so it fills exactly the lower right quarter its anchors mark out.
  ExpectCorners(child, {640, 760}, {840, 960});
  EXPECT_EQ(child->rect().size(), Vector2(200, 200));
}

TEST_F(RectLayoutTest, SetSizeWithCurrentAnchorsKeepsStretch) {
  auto* rt = Box("b", {0, 0}, {-100, 0});
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
  EXPECT_FLOAT_EQ(rt->rect().width, 500);
  // The anchors already span 1080, so a width of 500 needs a delta of 500 - 1080 = -580.
  EXPECT_FLOAT_EQ(rt->sizeDelta.x, -580);
}

TEST_F(RectLayoutTest, LocalPositionSetByOtherCodeBecomesTheAnchoredPosition) {
  auto* rt = Box("b", {10, 20}, {100, 100});
  rt->anchorMin = rt->anchorMax = {1, 1};
  Frame();
  // The top right anchor is 540, 960 from the parent's centre, and the offset 10, 20 is added to
  // it.
  EXPECT_EQ(Vector2(rt->localPosition()), Vector2(550, 980));
  rt->SetLocalPosition({500, 900, 0});  // as a tween would
  Frame();
  // Worked backwards from the new local position: 500 - 540 = -40 and 900 - 960 = -60. Without
  // this step the next layout would move the box back to its old anchored position.
  EXPECT_EQ(rt->anchoredPosition, Vector2(-40, -60));
  EXPECT_EQ(Vector2(rt->localPosition()), Vector2(500, 900));
}

TEST_F(RectLayoutTest, ReparentingKeepsTheWorldPosition) {
  auto* a = Box("a", {-200, 0}, {100, 100});
  auto* b = Box("b", {300, 100}, {100, 100});
  Frame();
  Vector3 before[4];
  b->GetWorldCorners(before);
  b->SetParent(a, true);
  Vector3 after[4];
  b->GetWorldCorners(after);
  EXPECT_NEAR(after[0].x, before[0].x, 1e-3);
  EXPECT_NEAR(after[0].y, before[0].y, 1e-3);
  // Measured from the new parent's centre: 300 - (-200) = 500, and 100 - 0 = 100.
  EXPECT_EQ(b->anchoredPosition, Vector2(500, 100));
}

TEST_F(RectLayoutTest, ScalerMatchesWidthOrHeight) {
  struct Case {
    int w, h;
    float match;
    float scale;
  };
  // Match 0 follows the width ratio to 1080, match 1 the height ratio to 1920. At 0.5 the two are
  // blended as a geometric mean: 2160 / 1080 = 2 and 1920 / 1920 = 1 give the square root of 2,
  // not 1.5.
  const Case cases[] = {{540, 960, 0, 0.5f},
                        {1080, 2340, 0, 1},
                        {1080, 2340, 1, 2340.0f / 1920},
                        {2160, 1920, 0.5f, std::sqrt(2.0f)}};
  for (const Case& c : cases) {
    Screen::Set(c.w, c.h, 0);
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4);
    auto* rt = static_cast<RectTransform*>(&canvas->transform());
    // The canvas rect is in canvas units, so multiplying by the scale gives pixels again; the
    // world corners are in pixels already.
    EXPECT_NEAR(rt->rect().width * c.scale, c.w, 1e-2);
    ExpectCorners(rt, {0, 0}, {float(c.w), float(c.h)});
  }
}

TEST_F(RectLayoutTest, ScreenPointsConvertToLocalPoints) {
  Screen::Set(540, 960, 0);  // scale 0.5: one canvas unit is half a pixel
  // An offset of 100 units is 50 pixels, so the centre is at pixel 320, 480. The box is 200 units
  // or 100 pixels wide, which puts its right edge at 370, between the two points tested below. Ten
  // pixels up come back as 20 units.
  auto* rt = Box("b", {100, 0}, {200, 100});
  Vector2 local;
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {270 + 50, 480 + 10}, nullptr, local));
  EXPECT_NEAR(local.x, 0, 1e-3);
  EXPECT_NEAR(local.y, 20, 1e-3);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {320 + 49, 480}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {320 + 51, 480}));
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, rt->position()), Vector2(320, 480));
}

TEST_F(RectLayoutTest, PrefabRectsLayOut) {
  auto prefab = Prefab::FromJson(Json::parse(R"({
    "name": "Screen", "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "size": [0,0] },
    "children": [ { "name": "BG", "rect": { "size": [800, 600], "anchoredPosition": [0, 100] },
                    "components": [ { "type": "Image", "color": [1,0,0,1], "raycastTarget": false, "imageType": 3 } ] } ] })"),
                                 "test");
  GameObject* screen = prefab->Instantiate(&canvas->transform());
  auto* bg = static_cast<RectTransform*>(screen->transform().Find("BG"));
  // BG gives no anchors and ends up centred: the middle is at 540, 960 + 100, and half of 800 x
  // 600 on either side gives these corners.
  ExpectCorners(bg, {140, 760}, {940, 1360});
  Image* img = bg->gameObject().GetComponent<Image>();
  ASSERT_NE(img, nullptr);
  EXPECT_FALSE(img->raycastTarget);
  EXPECT_EQ(img->type, Image::Type::Filled);
  EXPECT_EQ(img->color, Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace ui_test
