#pragma once
// Developer checks that run in play: a button that wanders about its rectangle, key-press
// logs of an image's colour and of 2D overlaps, and a debug ray drawn from the camera. No game
// code uses them; the scaffolding scene holds one of each.
#include "engine/core/object.h"
#include "engine/math/types.h"
#include "engine/sequence/behaviour.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

class Test5 : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::RectTransform> rect;
  float speed = 1000;
  bool isPlayAni = true;
  ENGINE_FIELDS(Test5, button, speed, isPlayAni)
  void Awake() override;
  void Start() override;
  // Draws the next target inside the rectangle and moves the button there.
  void Wander();
};

class Test : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  int mWidth = 0, mHeight = 0;
  engine::Ref<engine::Image> rectBox;
  float width = 0, height = 0;
  ENGINE_FIELDS(Test, image, mWidth, mHeight, rectBox, width, height)
  void Update() override;
};

class Test2 : public engine::Behaviour {
 public:
  engine::Ref<engine::PolygonCollider2D> sp1, sp2;
  engine::Ref<engine::SpriteRenderer> sprite1, sprite2;
  ENGINE_FIELDS(Test2, sp1, sp2, sprite1, sprite2)
  void Update() override;
};

class TestRay : public engine::Behaviour,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler {
 public:
  static constexpr float kLineSeconds = 10;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData&) override {}
};
