/*
 * Keeps two independent callbacks, one per SetData overload, and runs them at every EndOfGuessing
 * call, since neither is cleared afterwards.
 */
#include "game/core/animator_event.h"

#include "engine/assets/component_registry.h"

void AnimatorEvent::SetData(std::function<void(bool)> cb, bool right) {
  callBack = std::move(cb);
  isRight = right;
}

void AnimatorEvent::SetData(std::function<void()> cb) {
  callback = std::move(cb);
}

void AnimatorEvent::EndOfGuessing() {
  if (callBack) callBack(isRight);
  if (callback) callback();
}

ENGINE_REGISTER_COMPONENT(AnimatorEvent);
