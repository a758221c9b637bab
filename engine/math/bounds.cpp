/*
 * Builds boxes from corners and answers overlap, containment and ray questions about them. Boxes
 * are stored as centre and half size, so each operation derives the two corners, works axis by
 * axis and, when the box changes, converts back through SetMinMax.
 */
#include "engine/math/bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
  Bounds b;
  b.SetMinMax(min, max);
  return b;
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  // Corners (0, 0, 0) and (4, 2, 2) give centre (2, 1, 1) and extents (2, 1, 1). Each min must not
  // exceed its max, or the extents turn negative.
  center = (min + max) * 0.5f;
  extents = (max - min) * 0.5f;
}

bool Bounds::Contains(const Vector3& p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
  return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

// A default box is the point at the origin, so growing one keeps the origin inside; start from the
// first point instead.
void Bounds::Encapsulate(const Vector3& point) {
  SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  return glm::clamp(point, min(), max());
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test: the ray is inside the box between its last entry and its first exit.
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  Vector3 lo = min(), hi = max();
  for (int axis = 0; axis < 3; ++axis) {
    float o = ray.origin[axis], d = ray.direction[axis];
    // The ray runs parallel to this pair of faces: it misses if it starts outside them, and
    // otherwise they set no limit.
    if (std::abs(d) < 1e-12f) {
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
    // A negative direction meets the far face first.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  // Rejects a gap between the slabs as well as a box wholly behind the origin; distance is then
  // left untouched. For a box from -1 to 1 and a ray from z = -5 along +z, enter is 4 and exit is
  // 6, so the distance is 4.
  if (exit < std::max(enter, 0.0f)) return false;
  distance = std::max(enter, 0.0f);
  return true;
}

}  // namespace engine
