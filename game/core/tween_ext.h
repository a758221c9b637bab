#pragma once
// Tween and text shortcuts used across the screens.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/tween/tween.h"

class TweenExt {
 public:
  // A timer: a zero-length tween of the local z to its current value after `duration`
  // seconds; the caller attaches its completion to the returned tween.
  static engine::Tween DoDelay(engine::Transform& tf, float duration);
  static engine::Tween DoDelay(engine::Component& component, float duration);
  // A curved move that bends to a random side.
  static engine::Tween DoBezierMove(engine::Transform& tf, const engine::Vector3& endPos, float duration);
  static engine::Tween DoBezierMove(engine::Transform& tf, const engine::Vector3& endPos, float duration,
                                    bool dir);
  static engine::Tween DoBezierMove(engine::Transform& tf, const engine::Vector3& endPos, float duration,
                                    bool dir, float ang);
  static engine::Vector3 Copy(const engine::Vector3& self) { return self; }
  // Of a count of seconds (its absolute value): "05"; "2:05"; "01:02:05".
  static std::string ToSecond(int64_t self);
  static std::string ToMinute(int64_t self);
  static std::string ToHour(int64_t self);
  // A point on the circle around `center` in the x-y plane at a whole-degree angle drawn
  // from [startRange, endRange).
  static engine::Vector3 RandomCircle(const engine::Vector3& center, float radius, int startRange,
                                      int endRange);
  // Destroys every child: at once for delay -1, at the end of the frame for 0, else later.
  static void RemoveAllChild(engine::Transform& parent, float delay);
};
