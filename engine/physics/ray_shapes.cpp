/*
 * Solves for the nearest entry point of a ray into a box, sphere, capsule or triangle. Each test
 * writes hit only when it succeeds, so callers can reuse one hit across many tests. The capsule is
 * put together from two sphere tests and a cylinder side, keeping the nearest.
 */
#include "engine/physics/ray_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::shapes {

namespace {
constexpr float kParallel = 1e-12f;
// Barycentric slack, so that a ray through the shared edge of two triangles meets one of them.
constexpr float kEdgeSlack = 1e-5f;
}  // namespace

// Intersects the ray's t ranges between three pairs of planes: the latest entry and the earliest
// exit bound the hit. From (-5, 0, 0) along +x with half sizes of 1, x gives 4 to 6, so t is 4 and
// the normal is -x.
bool RayBox(const Vector3& origin, const Vector3& dir, const Vector3& half, RayShapeHit& hit) {
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    float o = origin[axis], d = dir[axis], h = std::abs(half[axis]);
    // A ray parallel to these planes never crosses them, so it is either between them throughout
    // or misses; dividing by d would be meaningless.
    if (std::abs(d) < kParallel) {
      if (o < -h || o > h) return false;
      continue;
    }
    float t0 = (-h - o) / d, t1 = (h - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = axis;
    }
    exit = std::min(exit, t1);
  }
  // A negative entry means that the ray starts inside the box or has it behind.
  if (enterAxis < 0 || enter > exit || enter < 0) return false;
  hit.t = enter;
  hit.normal = Vector3(0);
  hit.normal[enterAxis] = dir[enterAxis] > 0 ? -1.0f : 1.0f;
  return true;
}

bool RaySphere(const Vector3& origin, const Vector3& dir, const Vector3& center, float radius,
               RayShapeHit& hit) {
  Vector3 m = origin - center;
  float a = glm::dot(dir, dir);
  float b = glm::dot(m, dir);
  float c = glm::dot(m, m) - radius * radius;
  if (c <= 0 || a < kParallel) return false;  // starts inside or on the surface, or no direction
  float disc = b * b - a * c;
  if (b > 0 || disc < 0) return false;  // points away, or misses
  // The smaller root is the entry. From 5 units away at radius 1 with a unit direction, a = 1, b =
  // -5 and c = 24, so disc = 1 and t = 4.
  float t = (-b - std::sqrt(disc)) / a;
  hit.t = t;
  hit.normal = glm::normalize(origin + dir * t - center);
  return true;
}

bool RayCapsule(const Vector3& origin, const Vector3& dir, const Vector3& a, const Vector3& b, float radius,
                RayShapeHit& hit) {
  Vector3 axis = b - a;
  float len2 = glm::dot(axis, axis);
  auto distanceToAxis2 = [&](const Vector3& p) {
    float s = len2 > 0 ? std::clamp(glm::dot(p - a, axis) / len2, 0.0f, 1.0f) : 0.0f;
    Vector3 q = a + axis * s;
    return glm::dot(p - q, p - q);
  };
  // Needed besides the spheres' own checks: an origin inside the middle of the capsule can lie
  // outside both caps and would hit one from within.
  if (distanceToAxis2(origin) <= radius * radius) return false;

  bool found = false;
  RayShapeHit best;
  best.t = std::numeric_limits<float>::infinity();
  auto consider = [&](const RayShapeHit& h) {
    if (h.t < best.t) best = h, found = true;
  };
  RayShapeHit cap;
  if (RaySphere(origin, dir, a, radius, cap)) consider(cap);
  if (RaySphere(origin, dir, b, radius, cap)) consider(cap);

  if (len2 > 0) {
    // The side: the infinite cylinder around the axis, kept between the two end caps.
    Vector3 n = axis / std::sqrt(len2);
    Vector3 m = origin - a;
    // Dropping the part along the axis leaves a circle test in the perpendicular plane. A ray
    // parallel to the axis has qa near 0 and can only meet the caps.
    Vector3 dPerp = dir - n * glm::dot(dir, n);
    Vector3 mPerp = m - n * glm::dot(m, n);
    float qa = glm::dot(dPerp, dPerp);
    float qb = glm::dot(mPerp, dPerp);
    float qc = glm::dot(mPerp, mPerp) - radius * radius;
    float disc = qb * qb - qa * qc;
    if (qa > kParallel && disc >= 0) {
      float t = (-qb - std::sqrt(disc)) / qa;
      float along = glm::dot(m + dir * t, n);
      if (t >= 0 && along >= 0 && along * along <= len2) {
        Vector3 p = origin + dir * t;
        consider({t, glm::normalize(p - (a + n * along))});
      }
    }
  }
  if (found) hit = best;
  return found;
}

bool RayTriangle(const Vector3& origin, const Vector3& dir, const Vector3& a, const Vector3& b,
                 const Vector3& c, RayShapeHit& hit) {
  Vector3 e1 = b - a, e2 = c - a;
  Vector3 p = glm::cross(dir, e2);
  float det = glm::dot(e1, p);
  // Near zero when the ray runs along the triangle's plane or the triangle has no area. The sign
  // is not tested, which lets either face be hit.
  if (std::abs(det) < kParallel) return false;
  float inv = 1.0f / det;
  Vector3 s = origin - a;
  float u = glm::dot(s, p) * inv;
  if (u < -kEdgeSlack || u > 1 + kEdgeSlack) return false;
  Vector3 q = glm::cross(s, e1);
  float v = glm::dot(dir, q) * inv;
  if (v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return false;
  float t = glm::dot(e2, q) * inv;
  if (t < 0) return false;
  hit.t = t;
  hit.normal = glm::cross(e1, e2);
  return true;
}

}  // namespace engine::shapes
