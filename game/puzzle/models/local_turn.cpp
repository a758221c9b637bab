/*
 * Turns a part by tweening Euler angles rather than quaternions, so the turn keeps its authored
 * direction even over half a circle. TurnLocal has NearestEuler read the current rotation as
 * angles close to the authored start, then adds a growing share of the difference to them.
 */
#include "game/puzzle/models/local_turn.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/euler.h"

namespace {

float AxisDistance(const engine::Vector3& a, const engine::Vector3& b) {
  float sum = 0;
  for (int k = 0; k < 3; ++k) sum += std::fabs(engine::WrapDegrees180(a[k] - b[k]));
  return sum;
}

// The same angle as `angle`, moved by whole turns as close as possible to `near`.
float Unwrapped(float angle, float near) {
  return near + engine::WrapDegrees180(angle - near);
}

}  // namespace

engine::Vector3 NearestEuler(const engine::Quaternion& rotation, const engine::Vector3& hint) {
  const engine::Vector3 first = engine::QuaternionToEuler(rotation);
  // The other form of the same rotation: x mirrored through 90, y and z half a turn on.
  const engine::Vector3 second(180 - first.x, first.y + 180, first.z + 180);
  // Read back as (0, 180, 180) with hint (-180, 0, 0), the second form (180, 360, 360) has
  // distance 0 and wins; unwrapping makes it (-180, 0, 0).
  const engine::Vector3& best = AxisDistance(first, hint) <= AxisDistance(second, hint) ? first : second;
  return {Unwrapped(best.x, hint.x), Unwrapped(best.y, hint.y), Unwrapped(best.z, hint.z)};
}

engine::Tween TurnLocal(engine::Transform& part, const engine::Vector3& authoredStart,
                        const engine::Vector3& end, float seconds) {
  const engine::Vector3 from = NearestEuler(part.localRotation(), authoredStart);
  const engine::Vector3 change = end - from;
  engine::Ref<engine::Transform> target(&part);
  // On the heap because getter and setter share it after this function has returned.
  auto progress = std::make_shared<float>(0.0f);
  return engine::Tweens::To([progress] { return *progress; },
                            [progress, target, from, change](float p) {
                              *progress = p;
                              if (target)
                                target->SetLocalRotation(engine::EulerToQuaternion(from + change * p));
                            },
                            1.0f, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(part);
}
