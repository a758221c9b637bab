/*
 * Outlines the rectangle as four local corners, counter-clockwise from the lower left; a negative
 * size gives the same outline as a positive one.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/assets/component_registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D);

geometry2d::Polygon BoxCollider2D::LocalShape() const {
  Vector2 h = glm::abs(size) * 0.5f;
  return {offset + Vector2(-h.x, -h.y), offset + Vector2(h.x, -h.y), offset + Vector2(h.x, h.y),
          offset + Vector2(-h.x, h.y)};
}

}  // namespace engine
