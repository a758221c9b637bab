/*
 * Steps the registered animators from FixedUpdate and keeps one running time count per interval
 * for IsDeltaTime.
 */
#include "game/core/frame_controller.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/time.h"
#include "game/core/frame_animator.h"

void FrameController::Awake() {
  This = this;
}

void FrameController::AddFrameAni(FrameAnimator& ani) {
  listAni.emplace_back(&ani);
}

void FrameController::RemoveFrameAni(FrameAnimator& ani) {
  auto it = std::find(listAni.begin(), listAni.end(), &ani);
  if (it != listAni.end()) listAni.erase(it);
}

void FrameController::FixedUpdate() {
  auto animators = listAni;  // a step may hide an animator
  for (auto& ani : animators)
    if (ani) ani->DoFrameAni();
}

bool FrameController::IsDeltaTime(float dtime) {
  // Callers passing the same dtime share one count, and each call adds the frame's time to it.
  auto it = dicDeltaTime.find(dtime);
  if (it == dicDeltaTime.end()) {
    dicDeltaTime[dtime] = engine::Time::deltaTime();
    return false;
  }
  float sum = it->second + engine::Time::deltaTime();
  if (sum >= dtime) {
    // The excess is carried over: at 0.5 s, a sum of 0.53 returns true and leaves 0.03.
    it->second = sum - dtime;
    return true;
  }
  it->second = sum;
  return false;
}

ENGINE_REGISTER_COMPONENT(FrameController);
