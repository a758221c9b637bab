/*
 * Declares a rectangle collider centred on the inherited offset, one unit square by default.
 */
#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  ENGINE_FIELDS_WITH_BASE(BoxCollider2D, Collider2D, size)

 protected:
  geometry2d::Polygon LocalShape() const override;
};

}  // namespace engine
