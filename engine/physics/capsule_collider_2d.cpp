/*
 * Builds the outline from a local segment and radius, with the rounded ends taken out of the size.
 */
#include "engine/physics/capsule_collider_2d.h"

#include <algorithm>

#include "engine/assets/component_registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider2D);

geometry2d::Polygon CapsuleCollider2D::LocalShape() const {
  Vector2 s = glm::abs(size);
  bool vertical = direction == CapsuleDirection2D::Vertical;
  float across = vertical ? s.x : s.y, along = vertical ? s.y : s.x;
  float radius = across * 0.5f;
  // A vertical size of 0.5 by 1 gives radius 0.25 and half 0.25; the clamp stops a short shape
  // from turning its segment round.
  float half = std::max(along * 0.5f - radius, 0.0f);
  Vector2 axis = vertical ? Vector2(0, half) : Vector2(half, 0);
  return geometry2d::Capsule(offset - axis, offset + axis, radius);
}

}  // namespace engine
