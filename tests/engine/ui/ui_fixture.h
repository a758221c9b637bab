#pragma once
// A root canvas on a 1080 x 1920 screen, and helpers to build UI objects under it.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

using namespace engine;

class UITest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(1080, 1920, 0);
    canvas = CreateCanvasObject("Canvas");
  }
  void TearDown() override { Screen::Set(1080, 1920, 0); }

  // A UI object with a point anchor at the parent's centre.
  RectTransform* Box(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    GameObject* go = CreateUIObject(name, parent ? parent : &canvas->transform());
    auto* rt = static_cast<RectTransform*>(&go->transform());
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
  }
  Image* ImageBox(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    return Box(name, position, size, parent)->gameObject().AddComponent<Image>();
  }
  // Screen point of a canvas-centre-relative position (the canvas is 1080 x 1920 at scale 1).
  static Vector2 Screen(Vector2 fromCentre) { return Vector2(540, 960) + fromCentre; }
  void Frame() { engine.Tick(1.0f / 60); }
  void Tap(Vector2 p) {
    Input::SimulatePointerDown(p);
    Frame();
    Input::SimulatePointerUp(p);
    Frame();
  }

  Engine engine;
  GameObject* canvas = nullptr;
};

}  // namespace ui_test
