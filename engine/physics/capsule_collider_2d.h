#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A rectangle of `size` with fully rounded ends along `direction` (a circle when the size is
// square, or shorter along the direction than across it).
class CapsuleCollider2D : public Collider2D {
 public:
  Vector2 size{0.5f, 1};
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
  ENGINE_FIELDS_WITH_BASE(CapsuleCollider2D, Collider2D, size, direction)

 protected:
  geometry2d::Polygon LocalShape() const override;
};

}  // namespace engine
