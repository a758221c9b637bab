/*
 * Tests closed polygons for containment, overlap and ray crossings, and builds capsule outlines.
 * Edges join each point to the next, the last wrapping round to the first. Contains and Overlap
 * share the segment helpers, so touching counts within a small tolerance, while RayBoundary solves
 * each edge directly.
 */
#include "engine/physics/geometry_2d.h"

#include <cmath>
#include <numbers>

namespace engine::geometry2d {
namespace {

constexpr float kEps = 1e-6f;
constexpr int kArcSegments = 12;  // per round end of a capsule

// Positive when b is counter-clockwise of a, zero when they are parallel.
float Cross(const Vector2& a, const Vector2& b) {
  return a.x * b.y - a.y * b.x;
}

bool OnSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
  Vector2 ab = b - a, ap = p - a;
  float len2 = glm::dot(ab, ab);
  // A segment of almost no length is treated as a point, which also keeps the division below away
  // from zero.
  if (len2 < kEps * kEps) return glm::dot(ap, ap) < kEps * kEps;
  // The cross product is the distance from the line times the length of ab, so the tolerance is
  // scaled by that length.
  if (std::abs(Cross(ab, ap)) > kEps * std::sqrt(len2)) return false;
  float t = glm::dot(ap, ab) / len2;
  return t >= -kEps && t <= 1 + kEps;
}

bool SegmentsMeet(const Vector2& p1, const Vector2& p2, const Vector2& q1, const Vector2& q2) {
  float d1 = Cross(q2 - q1, p1 - q1), d2 = Cross(q2 - q1, p2 - q1);
  float d3 = Cross(p2 - p1, q1 - p1), d4 = Cross(p2 - p1, q2 - p1);
  // Opposite signs on both segments mean a true crossing; touching or collinear cases give zeros
  // and are left to the end point tests.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return OnSegment(p1, q1, q2) || OnSegment(p2, q1, q2) || OnSegment(q1, p1, p2) || OnSegment(q2, p1, p2);
}

}  // namespace

bool Contains(const Polygon& polygon, const Vector2& point) {
  size_t n = polygon.size();
  if (n == 0) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 &a = polygon[i], &b = polygon[j];
    if (OnSegment(point, a, b)) return true;
    // Even-odd rule over the edges to the right of the point. The uneven comparison keeps a vertex
    // level with the point from counting twice where the outline passes through it, and skips
    // horizontal edges, which would divide by zero.
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

bool Overlap(const Polygon& a, const Polygon& b) {
  if (a.empty() || b.empty()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j)
      if (SegmentsMeet(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
  // With no edges meeting, the shapes are apart or one lies wholly inside the other, so one point
  // of each decides.
  return Contains(a, b.front()) || Contains(b, a.front());
}

bool RayBoundary(const Polygon& polygon, const Vector2& origin, const Vector2& dir, float maxDistance,
                 float& distance, Vector2& normal) {
  bool found = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vector2 a = polygon[i], edge = polygon[(i + 1) % polygon.size()] - a;
    float denom = Cross(dir, edge);
    if (std::abs(denom) < kEps) continue;
    // Solves origin + t * dir = a + s * edge. From (0, 0) along (1, 0), the edge (2, -1) to (2, 1)
    // gives denom 2, t 2 and s 0.5.
    float t = Cross(a - origin, edge) / denom;
    float s = Cross(a - origin, dir) / denom;
    if (t < 0 || t > maxDistance || s < 0 || s > 1 || (found && t >= distance)) continue;
    found = true;
    distance = t;
    normal = glm::normalize(Vector2(edge.y, -edge.x));
    // Turning the normal against the ray makes the result independent of the polygon's winding.
    if (glm::dot(normal, dir) > 0) normal = -normal;
  }
  return found;
}

Polygon Capsule(const Vector2& a, const Vector2& b, float radius) {
  Vector2 axis = b - a;
  float len = glm::length(axis);
  Vector2 along = len > kEps ? axis / len : Vector2(0, 1);
  float base = std::atan2(along.y, along.x);
  Polygon out;
  out.reserve(2 * (kArcSegments + 1));
  // Half turn around b from one side to the other, then around a.
  for (int end = 0; end < 2; ++end) {
    Vector2 c = end == 0 ? b : a;
    for (int k = 0; k <= kArcSegments; ++k) {
      // The first end sweeps from a quarter turn before the axis to a quarter turn after it, and
      // the second carries on from there, so the outline closes counter-clockwise.
      float angle =
          base - std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * (end + float(k) / kArcSegments);
      out.emplace_back(c + radius * Vector2(std::cos(angle), std::sin(angle)));
    }
  }
  return out;
}

}  // namespace engine::geometry2d
