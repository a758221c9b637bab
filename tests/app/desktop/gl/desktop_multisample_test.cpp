// The window asks the display for a multisampled picture, so that 3D edges are smooth, and opens
// a plain one when the display offers none. Needs a display (under CI: Xvfb with llvmpipe).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/desktop/desktop_app.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/math/euler.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace {

using engine::Vector3;

class DesktopMultisampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    engine_ = std::make_unique<engine::Engine>();
  }
  void TearDown() override {
    app_.reset();
    engine_.reset();
    engine::Screen::Set(1080, 1920, 0);
  }
  bool Open(int multisamples) {
    desktop::DesktopOptions options;
    options.vsync = false;
    options.sound = false;
    options.hidden = true;
    options.width = options.height = 200;
    options.multisamples = multisamples;
    app_.reset();
    try {
      app_ = std::make_unique<desktop::DesktopApp>(options);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "no window: " << e.what();
      return false;
    }
    return true;
  }
  // A white square turned 30 degrees on black, drawn unlit: its edges cross pixel rows at a
  // slant. Returns how many pixels are neither black nor white.
  int BlendedEdgePixels() {
    auto* cameraObject = engine::GameObject::Create("camera");
    cameraObject->transform().SetPosition({0, 0, -5});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
    auto* square = engine::GameObject::Create("square");
    square->transform().SetRotation(engine::EulerToQuaternion({0, 0, 30}));
    square->AddComponent<engine::MeshFilter>()->mesh = engine::Mesh::Box({2, 2, 0.1f});
    auto material = std::make_shared<engine::Material>();
    material->color = {1, 1, 1, 1};
    material->unlit = true;
    square->AddComponent<engine::MeshRenderer>()->materials = {material};
    engine_->Tick(1 / 60.0f);
    const std::vector<uint8_t> rgba = app_->ReadFrame();
    int blended = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
      if (rgba[i] > 20 && rgba[i] < 235) ++blended;
    engine::DestroyImmediate(square);
    engine::DestroyImmediate(cameraObject);
    return blended;
  }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<desktop::DesktopApp> app_;
};

TEST_F(DesktopMultisampleTest, EdgesAreSmoothWhereTheDisplayOffersSamplesAndSteppedWithout) {
  ASSERT_TRUE(Open(0));
  EXPECT_EQ(app_->multisamples(), 0);
  EXPECT_EQ(BlendedEdgePixels(), 0) << "a plain picture has only black and white pixels";
  ASSERT_TRUE(Open(4));
  if (app_->multisamples() == 0) GTEST_SKIP() << "this display offers no multisampled picture";
  EXPECT_GE(app_->multisamples(), 2);
  EXPECT_GT(BlendedEdgePixels(), 100) << "the slanted edges are blended with the background";
}

TEST_F(DesktopMultisampleTest, AskingForMoreSamplesThanTheDisplayHasOpensAPlainerPicture) {
  ASSERT_TRUE(Open(64));
  EXPECT_LT(app_->multisamples(), 64);
  EXPECT_GT(app_->drawableWidth(), 0);
}

}  // namespace
