/*
 * Checks two widgets that leave an opening in a covering image: ImageWithHole builds a frame round
 * a rectangle given by its fields, and HollowOutMask opens a window over a target and lets taps
 * through it. The tests set fields or a target, ask for mesh() and read its positions, texture
 * coordinates and indices. The mesh is rebuilt on request after a change, so meshRebuildCount is
 * read only after mesh() has been called. A moved target is noticed in the next Frame().
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_fixture.h"
#include "game/widgets/hollow_out_mask.h"
#include "game/widgets/image_with_hole.h"

namespace {

using namespace engine;

class ImageWithHoleTest : public ui_test::UITest {
 protected:
  // The 400 x 400 image reaches from -200 to 200 on both axes. The hole of 100 x 200 round (10,
  // 20) reaches from -40 to 60 in x and from -80 to 120 in y; the expected numbers below follow
  // from these.
  ImageWithHole* MakeImage() {
    RectTransform* rt = Box("Hole", {0, 0}, {400, 400});
    auto* image = rt->gameObject().AddComponent<ImageWithHole>();
    image->Center = {10, 20};
    image->Width = 100;
    image->Height = 200;
    return image;
  }
  static Vector2 Pos(const UIMesh& m, int i) { return Vector2(m.vertices[i].position); }
};

TEST_F(ImageWithHoleTest, EightQuadsFrameTheHole) {
  ImageWithHole* image = MakeImage();
  const UIMesh& m = image->mesh();
  // A grid of three by three cells without the middle one leaves 8 quads: 8 * 4 = 32 vertices and
  // 8 * 6 = 48 indices. Stopping here keeps the checks below from reading past the end.
  ASSERT_EQ(m.vertices.size(), 32u);
  ASSERT_EQ(m.indices.size(), 48u);
  // The hole's corners: lower left, upper left, lower right, upper right.
  EXPECT_EQ(Pos(m, ImageWithHole::kHoleLowerLeft), Vector2(-40, -80));
  EXPECT_EQ(Pos(m, ImageWithHole::kHoleUpperLeft), Vector2(-40, 120));
  EXPECT_EQ(Pos(m, ImageWithHole::kHoleLowerRight), Vector2(60, -80));
  EXPECT_EQ(Pos(m, ImageWithHole::kHoleUpperRight), Vector2(60, 120));
  // Quads in column-major order (0,0), (0,1), (0,2), (1,0), (1,2), (2,0), (2,1), (2,2).
  const Vector2 mins[8] = {{-200, -200}, {-200, -80}, {-200, 120}, {-40, -200},
                           {-40, 120},   {60, -200},  {60, -80},   {60, 120}};
  for (int q = 0; q < 8; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(Pos(m, q * 4), mins[q]);
    // Vertices (min.x, min.y), (min.x, max.y), (max.x, max.y), (max.x, min.y).
    EXPECT_EQ(m.vertices[q * 4 + 1].position.x, mins[q].x);
    EXPECT_EQ(m.vertices[q * 4 + 3].position.y, mins[q].y);
    // Quads share no vertices: quad 3 owns vertices 12 to 15, and its indices start at 18.
    EXPECT_EQ(m.indices[q * 6 + 0], uint32_t(q * 4));
    EXPECT_EQ(m.indices[q * 6 + 2], uint32_t(q * 4 + 2));
    EXPECT_EQ(m.indices[q * 6 + 4], uint32_t(q * 4 + 3));
  }
  for (const UIVertex& v : m.vertices) EXPECT_EQ(v.uv0, Vector2(0, 0));  // no sprite
}

TEST_F(ImageWithHoleTest, TheSpriteBordersFrameTheHole) {
  ImageWithHole* image = MakeImage();
  auto texture = std::make_shared<Texture>();
  texture->width = texture->height = 100;
  texture->rgba.assign(100 * 100 * 4, 255);
  image->sprite = Sprite::FromTexture(texture, "frame");
  // The border is left, bottom, right, top in pixels of a 100 pixel texture. The inner corners
  // therefore lie at u = 0.1 and 1 - 0.3 = 0.7, and at v = 0.2 and 1 - 0.4 = 0.6.
  image->sprite->border = {10, 20, 30, 40};
  const UIMesh& m = image->mesh();
  EXPECT_EQ(m.vertices[0].uv0, Vector2(0, 0));        // quad (0,0) from the outer corner
  EXPECT_EQ(m.vertices[2].uv0, Vector2(0.1f, 0.2f));  // to the inner corner
  EXPECT_EQ(m.vertices[30].uv0, Vector2(1, 1));       // quad (2,2) ends at the outer corner
  EXPECT_EQ(m.vertices[28].uv0, Vector2(0.7f, 0.6f));
}

TEST_F(ImageWithHoleTest, AHoleLargerThanTheImageIsNotClampedAndChangesRebuildTheMesh) {
  ImageWithHole* image = MakeImage();
  // Builds the mesh once beforehand, so the count below shows only the rebuild caused by the new
  // width.
  image->mesh();
  int builds = image->meshRebuildCount();
  image->Width = 600;
  const UIMesh& m = image->mesh();
  EXPECT_EQ(image->meshRebuildCount(), builds + 1);
  EXPECT_EQ(Pos(m, 0).x, -200);
  // The hole's left edge is 10 - 300 = -290, beyond the image's own edge at -200.
  EXPECT_EQ(Pos(m, 2).x, -290);  // quad (0,0) runs backwards
}

TEST_F(ImageWithHoleTest, RoundRectFansIntoTheHolesCorners) {
  ImageWithHole* image = MakeImage();
  image->Radius = 1000;  // more than half the smaller side (50): rounds with 50
  image->TriangleNum = 2;
  VertexHelper vh;
  // Copies the vertices but no indices, so the index count below belongs to RoundRect alone.
  for (const UIVertex& v : image->mesh().vertices) vh.AddVert(v);
  image->RoundRect(vh);
  // Two triangles for a corner need three arc points, so four corners add 12 vertices from number
  // 32 on, and 4 * 2 * 3 = 24 indices.
  ASSERT_EQ(vh.currentVertCount(), 32 + 4 * 3);
  ASSERT_EQ(vh.currentIndexCount(), 4 * 2 * 3);
  auto at = [&](int i) { return Vector2(vh.vertices()[i].position); };
  // Upper right corner: arc centre (0, 50) + Center, from 0 to 90 degrees.
  EXPECT_NEAR(at(32).x, 60, 1e-4);
  // The radius is cut to 50, so the arc round (10, 70) starts at (60, 70) and ends at (10, 120).
  EXPECT_NEAR(at(32).y, 70, 1e-4);
  EXPECT_NEAR(at(34).x, 10, 1e-4);
  EXPECT_NEAR(at(34).y, 120, 1e-4);
  // The next arc starts where this one ended (90 degrees), round the upper left centre.
  EXPECT_NEAR(at(35).x, 10, 1e-4);
  EXPECT_NEAR(at(35).y, 120, 1e-4);
  // Each fan starts from the hole's own corner vertex in the frame mesh and fills the space
  // between that corner and the arc. A corner takes six indices, so the second fan starts at 6 and
  // the fourth at 18.
  EXPECT_EQ(vh.indices()[0], uint32_t(ImageWithHole::kHoleUpperRight));
  EXPECT_EQ(vh.indices()[1], 33u);
  EXPECT_EQ(vh.indices()[2], 32u);
  EXPECT_EQ(vh.indices()[6], uint32_t(ImageWithHole::kHoleUpperLeft));
  EXPECT_EQ(vh.indices()[18], uint32_t(ImageWithHole::kHoleLowerRight));
}

// Covers two cases that must leave the helper as it was: a triangle count of 0, and a helper
// without the frame's vertices, where the fans would have no hole corners to start from.
TEST_F(ImageWithHoleTest, RoundRectWithoutTrianglesOrWithoutAHoledMeshAddsNothing) {
  ImageWithHole* image = MakeImage();
  image->Radius = 10;
  VertexHelper vh;
  for (const UIVertex& v : image->mesh().vertices) vh.AddVert(v);
  image->TriangleNum = 0;
  image->RoundRect(vh);
  EXPECT_EQ(vh.currentVertCount(), 32);
  VertexHelper empty;
  image->TriangleNum = 4;
  image->RoundRect(empty);
  EXPECT_EQ(empty.currentVertCount(), 0);
}

// Borders are scaled by the given rectangle's size over the image's 400 x 400. For 200 x 800 that
// is 0.5 across and 2 upwards, so 10, 20, 30, 40 become 5, 40, 15, 80. If two opposite borders
// then exceed the side, both shrink in proportion: 300 + 300 on 400 become 200 each.
TEST_F(ImageWithHoleTest, AdjustedBordersScaleAndFit) {
  ImageWithHole* image = MakeImage();  // 400 x 400
  struct Case {
    Vector4 border;
    Rect rect;
    Vector4 expected;
  } cases[] = {
      {{10, 20, 30, 40}, {0, 0, 400, 400}, {10, 20, 30, 40}},
      {{10, 20, 30, 40}, {0, 0, 200, 800}, {5, 40, 15, 80}},
      {{100, 100, 300, 100}, {0, 0, 200, 400}, {50, 100, 150, 100}},
      {{300, 0, 300, 0}, {0, 0, 400, 400}, {200, 0, 200, 0}},  // 600 does not fit 400
  };
  for (const Case& c : cases) {
    Vector4 got = image->GetAdjustedBorders(c.border, c.rect);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-4) << i;
  }
}

// Puts a full-screen mask over a button that covers (0, 0) to (200, 100). The click counter shows
// whether a tap got through the mask. The closing Frame() lets the new objects settle before a
// test taps.
class HollowOutMaskTest : public ui_test::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    button = ImageBox("Button", {100, 50}, {200, 100})->gameObject().AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    RectTransform* rt = Box("Mask", {0, 0}, {1080, 1920});
    mask = rt->gameObject().AddComponent<HollowOutMask>();
    mask->color = {0, 0, 0, 0.6f};
    Frame();
  }
  Button* button = nullptr;
  HollowOutMask* mask = nullptr;
  int clicks = 0;
};

TEST_F(HollowOutMaskTest, WithoutATargetItCoversEverything) {
  // Four vertices are the plain quad without a window; eight mean that one is cut out.
  EXPECT_EQ(mask->mesh().vertices.size(), 4u);
  Tap(Screen({100, 50}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(HollowOutMaskTest, TheWindowFramesTheTargetAndLetsTapsThrough) {
  mask->SetTarget(button->rectTransform());
  // Read without a Frame() in between, so SetTarget has to work out the bounds itself.
  EXPECT_EQ(mask->_targetMin, Vector3(0, 0, 0));
  EXPECT_EQ(mask->_targetMax, Vector3(200, 100, 0));
  const UIMesh& m = mask->mesh();
  ASSERT_EQ(m.vertices.size(), 8u);
  // Vertices 0 to 3 are the mask's outer corners at ±540 and ±960, and 4 to 7 the window's
  // corners.
  EXPECT_EQ(m.vertices[0].position, Vector3(-540, 960, 0));
  EXPECT_EQ(m.vertices[2].position, Vector3(540, -960, 0));
  EXPECT_EQ(m.vertices[4].position, Vector3(0, 100, 0));
  EXPECT_EQ(m.vertices[6].position, Vector3(200, 0, 0));
  EXPECT_EQ(m.vertices[5].color, mask->color);
  // Eight triangles, two for each strip between an outer edge and the matching window edge. None
  // of them covers the window.
  const uint32_t triangles[] = {4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6, 6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4};
  EXPECT_EQ(m.indices, std::vector<uint32_t>(std::begin(triangles), std::end(triangles)));

  // Inside the window the mask declines the hit, so the tap goes on to the button behind it. At
  // (-300, 50), left of the window, it still takes it.
  EXPECT_FALSE(mask->IsRaycastLocationValid(Screen({100, 50}), nullptr));
  EXPECT_TRUE(mask->IsRaycastLocationValid(Screen({-300, 50}), nullptr));
  Tap(Screen({100, 50}));
  EXPECT_EQ(clicks, 1);
}

// Both corners of this target's bounds are (0, 0, 0), which the mask treats as having no window,
// so the plain quad of four vertices comes back.
TEST_F(HollowOutMaskTest, AZeroSizedTargetAtTheOriginMeansNoWindow) {
  RectTransform* dot = Box("Dot", {0, 0}, {0, 0});
  mask->SetTarget(dot);
  Frame();
  EXPECT_EQ(mask->mesh().vertices.size(), 4u);
}

TEST_F(HollowOutMaskTest, AMovingTargetRebuildsTheMeshOnlyWhenItMoved) {
  mask->SetTarget(button->rectTransform());
  mask->mesh();
  int builds = mask->meshRebuildCount();
  // A frame in which the target stands still must not mark the mesh as changed, or it would be
  // rebuilt in every frame.
  Frame();
  mask->mesh();
  EXPECT_EQ(mask->meshRebuildCount(), builds);
  button->rectTransform()->anchoredPosition = {150, 50};
  Frame();
  mask->mesh();
  EXPECT_EQ(mask->meshRebuildCount(), builds + 1);
  // The button is 200 wide and now centred on x = 150, so its left edge is at 50.
  EXPECT_EQ(mask->_targetMin, Vector3(50, 0, 0));
  Frame();
  mask->mesh();
  EXPECT_EQ(mask->meshRebuildCount(), builds + 1);
  // Clearing the target closes the window at the next mesh(), with no frame needed.
  mask->SetTarget(nullptr);
  EXPECT_EQ(mask->mesh().vertices.size(), 4u);
}

}  // namespace
