#pragma once
// Curved moves: a path tween through a control point beside the straight line, and the
// quadratic and cubic Bezier formulas.
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/tween/tween.h"

class Besizer {
 public:
  float pointCount = 5;  // points of a sampled curve

  // `source` rotated by `angle` degrees about `axis` (unchanged for a zero axis).
  static engine::Vector3 Rotate(const engine::Vector3& source, const engine::Vector3& axis, float angle);
  static engine::Vector3 GetBetweenPoint(const engine::Vector3& start, const engine::Vector3& end,
                                         float percent);
  static engine::Vector3 GetBetweenPointByDis(const engine::Vector3& start, const engine::Vector3& end,
                                              float distance);
  // With `dir` the curve bends by a random -60..-10 degrees, otherwise by 10..60.
  engine::Tween DoBezierMov(engine::Transform& tf, const engine::Vector3& endPos, float duration, bool dir);
  // The control point is the midpoint of the start and the end, rotated by `ang` degrees
  // about the start position (both as vectors from the origin); the move is a 3D
  // Catmull-Rom path through it to the end, resolution 10.
  engine::Tween DoBezierMov(engine::Transform& tf, const engine::Vector3& endPos, float duration, bool dir,
                            float ang);
  static engine::Vector3 Bezier2(const engine::Vector3& startPos, const engine::Vector3& controlPos,
                                 const engine::Vector3& endPos, float t);
  static engine::Vector3 Bezier3(const engine::Vector3& startPos, const engine::Vector3& controlPos1,
                                 const engine::Vector3& controlPos2, const engine::Vector3& endPos, float t);
  // Bezier2 at t = 1/n, 2/n, ..., 1 for n = pointCount.
  std::vector<engine::Vector3> Bezier2Path(const engine::Vector3& startPos, const engine::Vector3& controlPos,
                                           const engine::Vector3& endPos) const;
};
