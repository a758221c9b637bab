/*
 * Builds tweens for waits and curved moves, formats counts of seconds and picks random points on a
 * circle. The shorter overloads pass on to the fuller ones: a component's delay uses its
 * transform, and a move without a side draws one first. Besizer creates the tween for each curved
 * move. No state is kept here, so the calls are independent of each other.
 */
#include "game/core/tween_ext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/platform/random.h"
#include "game/core/besizer.h"

namespace {
std::string Two(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}
}  // namespace

engine::Tween TweenExt::DoDelay(engine::Transform& tf, float duration) {
  // The z value is read when this is called, not when the delay ends.
  return engine::Tweens::DOLocalMoveZ(tf, tf.localPosition().z, 0).SetDelay(duration);
}

engine::Tween TweenExt::DoDelay(engine::Component& component, float duration) {
  return DoDelay(component.transform(), duration);
}

engine::Tween TweenExt::DoBezierMove(engine::Transform& tf, const engine::Vector3& endPos, float duration) {
  // The draw is a whole number below 10000, so the two sides are all but equally likely.
  return DoBezierMove(tf, endPos, duration, engine::Random::Range(0, 10000) > 5000);
}

engine::Tween TweenExt::DoBezierMove(engine::Transform& tf, const engine::Vector3& endPos, float duration,
                                     bool dir) {
  return Besizer().DoBezierMov(tf, endPos, duration, dir);
}

engine::Tween TweenExt::DoBezierMove(engine::Transform& tf, const engine::Vector3& endPos, float duration,
                                     bool dir, float ang) {
  return Besizer().DoBezierMov(tf, endPos, duration, dir, ang);
}

// Whole minutes are discarded, not carried into the result: 125 gives "05".
std::string TweenExt::ToSecond(int64_t self) {
  return Two(std::llabs(self) % 60);
}

// Minutes are not wrapped at the hour: 3725 gives "62:05".
std::string TweenExt::ToMinute(int64_t self) {
  int64_t s = std::llabs(self);
  return std::to_string(s / 60) + ":" + Two(s % 60);
}

// Hours are padded to two digits but may grow longer: 360000 gives "100:00:00".
std::string TweenExt::ToHour(int64_t self) {
  int64_t s = std::llabs(self);
  return Two(s / 3600) + ":" + Two(s % 3600 / 60) + ":" + Two(s % 60);
}

engine::Vector3 TweenExt::RandomCircle(const engine::Vector3& center, float radius, int startRange,
                                       int endRange) {
  // The range is in degrees while cos and sin take radians. An angle of 90 with radius 2 gives a
  // point 2 above the centre; z is the centre's own.
  float angle = glm::radians(static_cast<float>(engine::Random::Range(startRange, endRange)));
  return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), center.z};
}

void TweenExt::RemoveAllChild(engine::Transform& parent, float delay) {
  for (engine::Transform* child : parent.children()) {
    if (delay == -1)
      engine::DestroyImmediate(&child->gameObject());
    else
      engine::Destroy(&child->gameObject(), delay);
  }
}
