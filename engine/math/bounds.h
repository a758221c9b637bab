#pragma once
// An axis-aligned box in world space: a centre and half sizes (extents).
#include "engine/math/ray.h"
#include "engine/math/types.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};

  Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
  static Bounds FromMinMax(const Vector3& min, const Vector3& max);

  Vector3 size() const { return extents * 2.0f; }
  void SetSize(const Vector3& size) { extents = size * 0.5f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  // Points on the surface count as inside.
  bool Contains(const Vector3& point) const;
  // Boxes that touch intersect.
  bool Intersects(const Bounds& other) const;
  // Grows the box to hold the point or the other box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  // Grows each side by amount / 2.
  void Expand(float amount) { extents += Vector3(amount * 0.5f); }
  Vector3 ClosestPoint(const Vector3& point) const;
  // The distance along the ray to where it enters the box (0 when it starts inside).
  bool IntersectRay(const Ray& ray, float& distance) const;

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
