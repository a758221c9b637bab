#pragma once
// Ray tests against primitive shapes. A ray is an origin and a direction; the distance t
// returned is in units of the direction's length. A ray that starts inside a solid shape does
// not hit it (it hits nothing on its way out), as players expect from picking.
#include "engine/math/types.h"

namespace engine::shapes {

struct RayShapeHit {
  float t = 0;
  Vector3 normal{0, 0, 0};  // outward normal of the surface at the hit (not normalised for boxes)
};

// A box centred at the origin with the given half sizes.
bool RayBox(const Vector3& origin, const Vector3& dir, const Vector3& half, RayShapeHit& hit);
bool RaySphere(const Vector3& origin, const Vector3& dir, const Vector3& center, float radius,
               RayShapeHit& hit);
// A capsule around the segment a-b.
bool RayCapsule(const Vector3& origin, const Vector3& dir, const Vector3& a, const Vector3& b, float radius,
                RayShapeHit& hit);
// Either face of the triangle; the normal is the geometric normal (b - a) x (c - a).
bool RayTriangle(const Vector3& origin, const Vector3& dir, const Vector3& a, const Vector3& b,
                 const Vector3& c, RayShapeHit& hit);

}  // namespace engine::shapes
