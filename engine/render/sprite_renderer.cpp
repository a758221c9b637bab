/*
 * Sizes a sprite in local units, so 200 pixels at 100 per unit span 2, then transforms that flat
 * box to world space; without a sprite the size is zero.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/component_registry.h"
#include "engine/core/transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

Vector2 SpriteRenderer::size() const {
  if (!sprite || sprite->pixelsPerUnit <= 0) return {0, 0};
  return Vector2(sprite->width(), sprite->height()) / sprite->pixelsPerUnit;
}

Bounds SpriteRenderer::bounds() const {
  Vector2 s = size();
  return TransformBounds(Bounds({0, 0, 0}, {s.x, s.y, 0}), transform().localToWorldMatrix());
}

}  // namespace engine
