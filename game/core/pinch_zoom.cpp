/*
 * Scales its object by the ratio of the current finger distance to the distance at which the pinch
 * began. Update spots that beginning by comparing the touch count with the previous frame's.
 */
#include "game/core/pinch_zoom.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"

void PinchZoom::Start() {
  engine::Application::SetTargetFrameRate(60);
  // Canvases here draw over the screen without a camera of their own; name the one in use.
  engine::Camera* camera = engine::Camera::main();
  engine::Log::Info(camera ? camera->name() : "no camera");
}

void PinchZoom::Update() {
  int touches = engine::Input::touchCount();
  if (touches == 2) {
    engine::Vector2 p0 = engine::Input::GetTouch(0).position;
    engine::Vector2 p1 = engine::Input::GetTouch(1).position;
    if (priorTouchCount_ != 2) {
      startTouch0_ = p0;
      startTouch1_ = p1;
      startScale_ = transform().localScale();
      startDistance_ = glm::distance(p0, p1);
    }
    // Two touches on one point give a distance of 0, which must not become the divisor.
    if (startDistance_ > 0) {
      // From scale 2, fingers spreading from 100 to 150 apart give 150 * 2 / 100 = 3.
      float s = glm::distance(p0, p1) * startScale_.x / startDistance_;
      s = std::clamp(s, MinScale, MaxScale);
      transform().SetLocalScale({s, s, 1});
    }
  }
  priorTouchCount_ = touches;
}

ENGINE_REGISTER_COMPONENT(PinchZoom);
