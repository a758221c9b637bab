// The UI canvases drawn by the desktop renderer; needs a display (CI: Xvfb).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>
#include "app/desktop/desktop_app.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/desktop_window_fixture.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

class DesktopUITest : public DesktopWindowTest {
 protected:
  void SetUp() override {
    DesktopWindowTest::SetUp();
    if (IsSkipped()) return;
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.2f, 0.2f, 1);
    canvas_ = CreateCanvasObject("Canvas");
  }
  // An object on the canvas, anchored at the bottom left, in reference units (1080 x 1920).
  GameObject* Place(const std::string& name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
    GameObject* go = CreateUIObject(name, parent ? parent : &canvas_->transform());
    auto& rt = static_cast<RectTransform&>(go->transform());
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return go;
  }
  std::vector<uint8_t> Frame(const std::string& name) {
    engine_->Tick(1 / 60.0f);
    auto path = std::filesystem::path(LUNCHBOX_BINARY_DIR) / (name + ".png");
    EXPECT_TRUE(app_->SaveScreenshot(path.string()));
    return app_->renderer().ReadPixels();
  }
  static bool Near(const Color& a, const Color& b, float tol = 4 / 255.0f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
  }
  GameObject* canvas_ = nullptr;
};

TEST_F(DesktopUITest, ImagesTextsMasksAndGroupAlphaDrawInPlace) {
  // The window is half the reference size: reference units are two pixels to one.
  ASSERT_EQ(Screen::width(), 540);
  const Color plum(0.8f, 0.1f, 0.6f, 1);
  Place("plain", {600, 1500}, {200, 200})->AddComponent<Image>()->color = plum;

  auto* button = Place("button", {100, 100}, {400, 200})->AddComponent<Image>();
  button->sprite = Resources::Load<Sprite>("Image/UI/btn_green");
  button->type = Image::Type::Sliced;

  // A mask of 200 x 200 over a red child twice as wide: red only inside the mask.
  auto* maskObject = Place("mask", {100, 1500}, {200, 200});
  maskObject->AddComponent<Image>();
  maskObject->AddComponent<Mask>()->showMaskGraphic = false;
  Place("inside", {0, 0}, {400, 200}, &maskObject->transform())->AddComponent<Image>()->color =
      Color(1, 0, 0, 1);

  // A half-transparent group over a white image.
  auto* faded = Place("faded", {600, 1000}, {200, 200});
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  faded->AddComponent<Image>()->color = Color::White();

  // A rectangle clip of 200 x 200 over a blue child twice as high.
  auto* clip = Place("clip", {100, 1000}, {200, 200});
  clip->AddComponent<RectMask2D>();
  Place("tall", {0, 0}, {200, 400}, &clip->transform())->AddComponent<Image>()->color = Color(0, 0, 1, 1);

  // Half of a horizontally filled bar, from the left.
  auto* bar = Place("bar", {600, 200}, {400, 100})->AddComponent<Image>();
  bar->sprite = Resources::Load<Sprite>("Image/UI/white");
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->fillAmount = 0.5f;
  bar->color = Color(1, 0.5f, 0, 1);

  auto* label = Place("label", {100, 600}, {900, 200})->AddComponent<Text>();
  label->text = "Lunch Box 饭盒 ภาษาไทย";
  label->fontSize = 64;
  label->color = Color(1, 1, 0, 1);

  auto px = Frame("desktop_ui");
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the frame drew without GL errors";
  EXPECT_TRUE(Near(PixelAt(px, 350, 800), plum));
  EXPECT_FALSE(Near(PixelAt(px, 420, 800), plum)) << "nothing beyond its right edge";
  Color green = PixelAt(px, 150, 100);
  EXPECT_GT(green.g, green.r + 0.2f) << "the sliced button's middle is green";
  EXPECT_TRUE(Near(PixelAt(px, 100, 800), Color(1, 0, 0, 1))) << "the child shows inside the mask";
  EXPECT_TRUE(Near(PixelAt(px, 180, 800), Color(0.2f, 0.2f, 0.2f, 1))) << "and not outside it";
  EXPECT_TRUE(Near(PixelAt(px, 100, 550), Color(0, 0, 1, 1))) << "inside the rectangle clip";
  EXPECT_TRUE(Near(PixelAt(px, 100, 650), Color(0.2f, 0.2f, 0.2f, 1))) << "above it, clipped away";
  EXPECT_TRUE(Near(PixelAt(px, 340, 125), Color(1, 0.5f, 0, 1))) << "the filled half";
  EXPECT_TRUE(Near(PixelAt(px, 460, 125), Color(0.2f, 0.2f, 0.2f, 1))) << "the empty half";
  Color half = PixelAt(px, 350, 550);
  EXPECT_NEAR(half.r, 0.6f, 0.03f) << "white at half alpha over the dark background";
  int ink = 0;
  for (int y = 300; y < 400; ++y)
    for (int x = 50; x < 500; ++x) ink += Near(PixelAt(px, x, y), Color(1, 1, 0, 1), 0.1f);
  EXPECT_GT(ink, 300) << "the text is drawn in its colour";
}

// The masks count up from the stencil cleared as the frame starts: a scene drawn under them by
// a camera, and the masks of the frames before, leave them clipping as on a bare screen.
TEST_F(DesktopUITest, AMaskOverTheSceneClipsInEveryFrame) {
  auto* box = GameObject::Create("Box");
  box->AddComponent<MeshFilter>()->mesh = Mesh::Box({40, 40, 1});
  box->AddComponent<MeshRenderer>()->SetMaterial(std::make_shared<Material>());
  box->transform().SetPosition({0, 0, 10});
  auto* maskObject = Place("mask", {100, 1500}, {200, 200});
  maskObject->AddComponent<Image>();
  maskObject->AddComponent<Mask>()->showMaskGraphic = false;
  Place("inside", {0, 0}, {400, 200}, &maskObject->transform())->AddComponent<Image>()->color =
      Color(1, 0, 0, 1);
  const Color scene = PixelAt(Frame("desktop_mask_scene"), 300, 300);
  ASSERT_FALSE(Near(scene, Color(0.2f, 0.2f, 0.2f, 1))) << "the box fills the window";
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    const auto px = Frame("desktop_mask_scene");
    EXPECT_TRUE(Near(PixelAt(px, 100, 800), Color(1, 0, 0, 1))) << "the child shows inside the mask";
    EXPECT_TRUE(Near(PixelAt(px, 180, 800), scene)) << "and the scene, not the child, outside it";
  }
}

TEST_F(DesktopUITest, AMouseClickInTheWindowClicksAButton) {
  EventSystem::EnsureInstalled();
  auto* go = Place("button", {100, 100}, {400, 200});
  go->AddComponent<Image>()->color = Color(0, 0.6f, 0, 1);
  int clicks = 0;
  go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  engine_->Tick(1 / 60.0f);
  // The button covers screen pixels (50, 50) to (250, 150): window points (150, 860) are in it.
  // The pointer rests there first, so that no motion of the real pointer turns the press into
  // a drag.
  SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), 150, 860);
  app_->PumpEvents();
  engine_->Tick(1 / 60.0f);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 150;
    e.button.y = 860;
    SDL_PushEvent(&e);
    app_->PumpEvents();
    engine_->Tick(1 / 60.0f);
  }
  engine_->Tick(1 / 60.0f);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
