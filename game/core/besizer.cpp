/*
 * Computes curved moves and Bezier points. DoBezierMov takes the midpoint of the move, swings it
 * aside with Rotate and hands it to a path tween, while Bezier2Path samples the quadratic formula.
 */
#include "game/core/besizer.h"

#include <cmath>

#include "engine/platform/random.h"

using engine::Vector3;

Vector3 Besizer::Rotate(const Vector3& source, const Vector3& axis, float angle) {
  // Normalizing a near-zero axis would divide by about zero, so a start at the origin leaves the
  // midpoint unrotated.
  if (glm::length(axis) < 1e-6f) return source;
  return glm::angleAxis(glm::radians(angle), glm::normalize(axis)) * source;
}

Vector3 Besizer::GetBetweenPoint(const Vector3& start, const Vector3& end, float percent) {
  return start + (end - start) * percent;
}

Vector3 Besizer::GetBetweenPointByDis(const Vector3& start, const Vector3& end, float distance) {
  Vector3 way = end - start;
  float length = glm::length(way);
  // The distance is not clamped, so one longer than the gap lands beyond the end.
  return length > 0 ? start + way / length * distance : start;
}

engine::Tween Besizer::DoBezierMov(engine::Transform& tf, const Vector3& endPos, float duration, bool dir) {
  // Here dir only picks the sign of the angle; the other overload ignores it.
  float ang = dir ? engine::Random::Range(-60.0f, -10.0f) : engine::Random::Range(10.0f, 60.0f);
  return DoBezierMov(tf, endPos, duration, dir, ang);
}

engine::Tween Besizer::DoBezierMov(engine::Transform& tf, const Vector3& endPos, float duration, bool /*dir*/,
                                   float ang) {
  Vector3 start = tf.position();
  // With start (0,2,0), end (4,2,0) and ang 90, the midpoint (2,2,0) turns about the y axis to
  // (0,2,-2).
  Vector3 control = Rotate(GetBetweenPoint(start, endPos, 0.5f), start, ang);
  return engine::Tweens::DOPath(tf, {control, endPos}, duration, engine::PathType::CatmullRom,
                                engine::PathMode::Full3D, 10);
}

Vector3 Besizer::Bezier2(const Vector3& startPos, const Vector3& controlPos, const Vector3& endPos, float t) {
  float u = 1 - t;
  return u * u * startPos + 2 * t * u * controlPos + t * t * endPos;
}

Vector3 Besizer::Bezier3(const Vector3& startPos, const Vector3& controlPos1, const Vector3& controlPos2,
                         const Vector3& endPos, float t) {
  float u = 1 - t;
  return u * u * u * startPos + 3 * t * u * u * controlPos1 + 3 * t * t * u * controlPos2 +
         t * t * t * endPos;
}

std::vector<Vector3> Besizer::Bezier2Path(const Vector3& startPos, const Vector3& controlPos,
                                          const Vector3& endPos) const {
  int n = static_cast<int>(pointCount);
  std::vector<Vector3> path;
  // Starts at 1, so startPos itself is left out; a pointCount below 1 gives an empty path.
  for (int i = 1; i <= n; ++i)
    path.push_back(Bezier2(startPos, controlPos, endPos, static_cast<float>(i) / n));
  return path;
}
