#pragma once
// Plane geometry for the 2D colliders: every 2D shape is a closed polygon in world x-y
// (convex or not; a capsule's round ends are fine arcs of points).
#include <vector>

#include "engine/math/types.h"

namespace engine::geometry2d {

using Polygon = std::vector<Vector2>;

// Inside or on the boundary.
bool Contains(const Polygon& polygon, const Vector2& point);
// The shapes share at least one point.
bool Overlap(const Polygon& a, const Polygon& b);
// The nearest crossing of the ray (unit direction) with the polygon's boundary within
// maxDistance: distance and the edge's normal facing the ray.
bool RayBoundary(const Polygon& polygon, const Vector2& origin, const Vector2& dir, float maxDistance,
                 float& distance, Vector2& normal);
// Points along the two round ends of a capsule around segment a-b.
Polygon Capsule(const Vector2& a, const Vector2& b, float radius);

}  // namespace engine::geometry2d
