/*
 * Four small components for trying out engine features by hand. One drives itself: each finished
 * tween of its button draws a new target and starts the next. Two poll the keyboard each frame and
 * write what they find to the log, and the last answers a pointer press by drawing a line into the
 * scene. They share no state, and those that need references do nothing while these are unset.
 */
#include "game/puzzle/editor/play_aids.h"

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER_COMPONENT(Test5);
ENGINE_REGISTER_COMPONENT(Test);
ENGINE_REGISTER_COMPONENT(Test2);
ENGINE_REGISTER_COMPONENT(TestRay);

namespace {
std::string Bool(bool b) {
  return b ? "True" : "False";
}
}  // namespace

void Test5::Awake() {
  // Null when the component does not sit on a rectangle; Wander then returns at once.
  rect = dynamic_cast<engine::RectTransform*>(&transform());
}

void Test5::Start() {
  // Overrides whatever speed and isPlayAni the scene had set.
  speed = 500;
  isPlayAni = true;
  if (button) button->onClick.AddListener([] {});
  Wander();
}

void Test5::Wander() {
  if (!isPlayAni || !button || !rect) return;
  const engine::Vector2 size = rect->rect().size();
  const engine::Vector3 target{engine::Random::Range(-size.x / 2, size.x / 2),
                               engine::Random::Range(-size.y / 2, size.y / 2), 0};
  // Speed is in units per second: 250 units at 500 take half a second. A speed of 0 or less gives
  // a duration of 0 instead of a division by zero.
  const float seconds = speed > 0 ? glm::length(transform().localPosition() - target) / speed : 0;
  // The tween may finish after this component is destroyed, so the callback holds a checked
  // reference rather than a bare this.
  engine::Ref<Test5> self = this;
  engine::Tweens::DOLocalMove(button->transform(), target, seconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (self) self->Wander();
      });
}

void Test::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Keypad1) && image) {
    const engine::Color c = image->color;
    engine::Log::Info("RGBA(" + engine::ToText(c.r) + ", " + engine::ToText(c.g) + ", " +
                      engine::ToText(c.b) + ", " + engine::ToText(c.a) + ")");
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Keypad4)) {
    image = gameObject().GetComponent<engine::Image>();
    // The image then takes the pointer only where its sprite is at least half opaque.
    if (image) image->alphaHitTestMinimumThreshold = 0.5f;
  }
}

void Test2::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::S) && sp1 && sp2) {
    const engine::Vector3 at = sp1->transform().position();
    // Logs three answers in order: do the boxes overlap, does the second box contain the first's
    // position, and does that point lie inside the second's actual outline.
    engine::Log::Info(Bool(sp2->bounds().Intersects(sp1->bounds())) + " " + Bool(sp2->bounds().Contains(at)) +
                      " " + Bool(sp2->OverlapPoint({at.x, at.y})));
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::D) && sprite1 && sprite2) {
    const engine::Vector3 at = sprite1->transform().position();
    engine::Log::Info(Bool(sprite2->bounds().Intersects(sprite1->bounds())) + " " +
                      Bool(sprite2->bounds().Contains(at)));
  }
}

void TestRay::OnPointerDown(engine::PointerEventData& e) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(e.position);
  engine::RaycastHit hit;
  // A ray that hits nothing is drawn to the world origin.
  const engine::Vector3 end = engine::Physics::Raycast(ray, hit) ? hit.point : engine::Vector3(0, 0, 0);
  auto* line = engine::GameObject::Create("TestRayLine", nullptr);
  auto* renderer = line->AddComponent<engine::LineRenderer>();
  renderer->SetPositions({ray.origin, end});
  renderer->startColor = renderer->endColor = engine::Color{1, 0, 0, 1};
  // The line removes itself after kLineSeconds, so repeated presses do not pile up for good.
  engine::Destroy(line, kLineSeconds);
}
