/*
 * Builds images of known size and checks the meshes, hit tests and draw lists that come out of
 * them. Meshes are read in the rectangle's own coordinates, centred on zero, while draw lists hold
 * screen positions. MakeSprite supplies the textures, and Area adds up triangles so that fills can
 * be compared by the surface they cover instead of vertex by vertex. The mesh is fetched again
 * after properties change, so the checks see the new shape.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class ImageTest : public UITest {
 protected:
  static std::shared_ptr<Sprite> MakeSprite(int w, int h, Vector4 border = {0, 0, 0, 0}) {
    auto tex = std::make_shared<Texture>();
    tex->width = w;
    tex->height = h;
    // Four bytes per pixel, all at 255, make an opaque white texture. Each call makes its own, so
    // a test can edit the pixels without touching another sprite.
    tex->rgba.assign(w * h * 4, 255);
    auto s = Sprite::FromTexture(tex, "test");
    s->border = border;
    return s;
  }
  static float Area(const UIMesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      Vector2 p0(m.vertices[m.indices[i]].position), p1(m.vertices[m.indices[i + 1]].position),
          p2(m.vertices[m.indices[i + 2]].position);
      Vector2 u = p1 - p0, v = p2 - p0;
      // Half the cross product of two edges is the triangle's area; taking the absolute value
      // makes the winding irrelevant. Edges (200, 0) and (0, 100) give 20000 / 2 = 10000.
      // Overlapping triangles would be counted twice.
      a += std::abs(u.x * v.y - u.y * v.x) / 2;
    }
    return a;
  }
};

TEST_F(ImageTest, SlicedKeepsBordersAtTheirSize) {
  Image* img = ImageBox("panel", {0, 0}, {300, 200});
  img->sprite = MakeSprite(64, 64, {16, 16, 16, 16});
  img->type = Image::Type::Sliced;
  const UIMesh& m = img->mesh();
  // Nine separate quads of four vertices each; without the centre, eight quads leave 32.
  EXPECT_EQ(m.vertices.size(), 36u);
  // The panel's lower left corner is at (-150, -100), and the border of 16 moves the inner corner
  // to (-134, -84). In the texture the same border is 16 / 64 = 0.25.
  EXPECT_EQ(Vector2(m.vertices[2].position), Vector2(-134, -84));  // corner quad's inner corner
  EXPECT_EQ(m.vertices[2].uv0, Vector2(0.25f, 0.25f));
  img->fillCenter = false;
  EXPECT_EQ(img->mesh().vertices.size(), 32u);
}

TEST_F(ImageTest, AlphaHitTestTakesThePointerOnlyWhereTheSpriteIsOpaqueEnough) {
  Image* img = ImageBox("shape", {0, 0}, {200, 100});
  img->sprite = MakeSprite(2, 2);
  // Pixel rows from the top: the bottom-left pixel is clear, the bottom-right half opaque.
  img->sprite->texture->rgba[(1 * 2 + 0) * 4 + 3] = 0;
  // An alpha of 128 / 255 is about 0.502, so this pixel passes the threshold of 0.5 and fails the
  // one of 0.6.
  img->sprite->texture->rgba[(1 * 2 + 1) * 4 + 3] = 128;
  // Each of the 2 x 2 pixels covers 100 x 50 of the rectangle, so these points are the centres of
  // their pixels.
  const Vector2 bottomLeft = Screen({-50, -25}), bottomRight = Screen({50, -25}), top = Screen({-50, 25});
  EXPECT_TRUE(img->Raycast(bottomLeft, nullptr)) << "without a threshold the whole rectangle";
  img->alphaHitTestMinimumThreshold = 0.5f;
  EXPECT_FALSE(img->Raycast(bottomLeft, nullptr));
  EXPECT_TRUE(img->Raycast(bottomRight, nullptr));
  EXPECT_TRUE(img->Raycast(top, nullptr));
  EXPECT_FALSE(img->Raycast(Screen({150, 0}), nullptr)) << "outside the rectangle";
  img->alphaHitTestMinimumThreshold = 0.6f;
  EXPECT_FALSE(img->Raycast(bottomRight, nullptr));
  img->sprite = nullptr;
  EXPECT_TRUE(img->Raycast(bottomLeft, nullptr)) << "a plain quad has no pixels to test";
}

TEST_F(ImageTest, FilledCoversTheFillAmount) {
  Image* img = ImageBox("bar", {0, 0}, {200, 100});
  img->sprite = MakeSprite(10, 10);
  img->type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    float area;
  };
  // The full rectangle covers 200 * 100 = 20000, and each expected area is the fill amount times
  // that, whatever the method or origin.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, 5000}, {Image::FillMethod::Vertical, 1, 0.5f, 10000},
      {Image::FillMethod::Radial360, 0, 0.5f, 10000},  {Image::FillMethod::Radial360, 2, 1, 20000},
      {Image::FillMethod::Radial360, 1, 0.25f, 5000},  {Image::FillMethod::Radial180, 0, 0.5f, 10000},
      {Image::FillMethod::Radial90, 0, 1, 20000},      {Image::FillMethod::Horizontal, 0, 0, 0}};
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    EXPECT_NEAR(Area(img->mesh()), c.area, 1) << int(c.method) << " " << c.origin << " " << c.amount;
  }
  img->fillMethod = Image::FillMethod::Horizontal;
  img->fillOrigin = 1;
  img->fillAmount = 0.25f;
  // A quarter of the width of 200 is 50, so the filled part runs from x = 50 to the right edge at
  // 100.
  EXPECT_FLOAT_EQ(img->mesh().vertices[0].position.x, 50);  // filled from the right
}

TEST_F(ImageTest, NativeSizeAndPreserveAspect) {
  Image* img = ImageBox("icon", {0, 0}, {10, 10});
  img->sprite = MakeSprite(120, 60);
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->rect().size(), Vector2(120, 60));
  // A 2:1 sprite in a 100 x 100 square keeps the full width and is reduced to a height of 50,
  // centred, hence y from -25 to 25.
  img->rectTransform()->sizeDelta = {100, 100};
  img->preserveAspect = true;
  const UIMesh& m = img->mesh();
  EXPECT_EQ(Vector2(m.vertices[0].position), Vector2(-50, -25));
  EXPECT_EQ(Vector2(m.vertices[2].position), Vector2(50, 25));
}

TEST_F(ImageTest, MaskDrawsItsShapeIntoTheStencilAroundItsChildren) {
  Image* frame = ImageBox("frame", {0, 0}, {200, 200});
  // Hiding the mask's graphic only turns off its colour output; the shape is still drawn, because
  // the stencil needs it.
  frame->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
  Image* inner = ImageBox("inner", {0, 0}, {400, 400}, frame->rectTransform());
  auto list = Canvas::CollectAllDrawLists().at(0);
  // One batch pushes the mask, one draws the child at stencil level 1, and one takes the mask away
  // again.
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.batches[0].stencil, UIDrawBatch::Stencil::PushMask);
  EXPECT_FALSE(list.batches[0].colorWrite);
  EXPECT_EQ(list.batches[1].graphic, inner);
  EXPECT_EQ(list.batches[1].stencilRef, 1);
  EXPECT_EQ(list.batches[2].stencil, UIDrawBatch::Stencil::PopMask);
  // The hit outside the mask's shape is turned away.
  EXPECT_EQ(EventSystem::current().RaycastFirst(Screen({150, 0})).gameObject, nullptr);
  // The child reaches 200 from the centre but the mask only 100, so 50 is a hit while 150, though
  // over the child, is not.
  EXPECT_EQ(EventSystem::current().RaycastFirst(Screen({50, 0})).gameObject, &inner->gameObject());
}

TEST_F(ImageTest, DrawListCarriesScreenPositionsAndGroupAlpha) {
  Image* img = ImageBox("a", {0, 0}, {100, 100});
  img->color = Color(1, 0, 0, 0.8f);
  img->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto list = Canvas::CollectAllDrawLists().at(0);
  ASSERT_EQ(list.batches.size(), 1u);
  // The screen centre (540, 960) less half the size of 100 gives this corner. The alpha below is
  // the image's 0.8 times the group's 0.5.
  EXPECT_EQ(Vector2(list.batches[0].vertices[0].position), Vector2(490, 910));
  EXPECT_NEAR(list.batches[0].vertices[0].color.a, 0.4f, 1e-6);
}

}  // namespace
}  // namespace ui_test
