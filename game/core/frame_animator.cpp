/*
 * Advances a sprite sequence by accumulated fixed-step time. Enabling and disabling add the
 * animator to and remove it from the FrameController, whose steps call DoFrameAni; Play, Pause and
 * Stop only change the state that the next step reads.
 */
#include "game/core/frame_animator.h"

#include <limits>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "game/core/frame_controller.h"

void FrameAnimator::Rewind() {
  frameIndex = 0;
  curFrameTime = 0;
}

void FrameAnimator::RecomputeInterval() {
  // For example, 8 sprites over 1 second give 0.125 s each. With no sprites the infinite interval
  // keeps DoFrameAni from ever reaching the sprite lookup.
  frameIntervals = frameSprites.empty() ? std::numeric_limits<float>::infinity()
                                        : playDuration / static_cast<float>(frameSprites.size());
}

void FrameAnimator::Play() {
  if (!isLoop) Rewind();
  isStop = false;
}

void FrameAnimator::Pause() {
  isStop = true;
}

void FrameAnimator::Stop() {
  isStop = true;
  Rewind();
}

void FrameAnimator::OnComplete(std::function<void()> callback) {
  onComplete = std::move(callback);
}

void FrameAnimator::SetFrameEvent(int index, std::function<void()> callback) {
  callbacks[index] = std::move(callback);
}

void FrameAnimator::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (img) img->sprite = sprite;
  if (sp) sp->sprite = sprite;
}

void FrameAnimator::DoFrameAni() {
  if (!IsAlive() || isStop) return;
  curFrameTime += engine::Time::fixedDeltaTime();
  // The pause between passes counts from the last frame shown and includes that frame's own
  // interval: with 0.1 s frames and a 2 s pause, the next pass begins just after 2 s, not 2.1 s.
  if (curFrameTime > waitForNext) waitForNext = 0;
  if (curFrameTime < frameIntervals || waitForNext != 0) return;
  RecomputeInterval();
  SetSprite(frameSprites[frameIndex]);
  if (auto it = callbacks.find(frameIndex); it != callbacks.end() && it->second) {
    // Called through a copy, so the callback may replace its own entry with SetFrameEvent while
    // running.
    auto callback = it->second;
    engine::Guard("FrameAnimator frame event", callback);
  }
  if (++frameIndex >= static_cast<int>(frameSprites.size())) {
    // Runs at the end of each pass, looping or not, before the index returns to 0.
    if (onComplete) {
      auto callback = onComplete;
      engine::Guard("FrameAnimator.onComplete", callback);
    }
    if (isLoop) {
      waitForNext = engine::Random::Range(minInterval, maxInterval);
    } else {
      isStop = true;
      curFrameTime = 0;
    }
    frameIndex = 0;
  }
  curFrameTime = 0;  // time beyond the frame is dropped, not carried over
}

void FrameAnimator::Start() {
  isStop = !isAutoPlay;
  RecomputeInterval();
}

void FrameAnimator::OnEnable() {
  if (FrameController* controller = FrameController::This.get()) controller->AddFrameAni(*this);
}

void FrameAnimator::OnDisable() {
  if (FrameController* controller = FrameController::This.get()) controller->RemoveFrameAni(*this);
}

ENGINE_REGISTER_COMPONENT(FrameAnimator);
