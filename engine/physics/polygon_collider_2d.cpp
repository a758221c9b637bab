/*
 * Builds the collider's outline by shifting a copy of its points by the offset.
 */
#include "engine/physics/polygon_collider_2d.h"

#include "engine/assets/component_registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PolygonCollider2D);

geometry2d::Polygon PolygonCollider2D::LocalShape() const {
  geometry2d::Polygon shape = points;
  for (Vector2& p : shape) p += offset;
  return shape;
}

}  // namespace engine
