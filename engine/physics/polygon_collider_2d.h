#pragma once
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

// A closed outline through `points` (local x-y, in order; convex or not).
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  ENGINE_FIELDS_WITH_BASE(PolygonCollider2D, Collider2D, points)

 protected:
  geometry2d::Polygon LocalShape() const override;
};

}  // namespace engine
