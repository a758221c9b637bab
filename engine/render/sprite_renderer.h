#pragma once
// Draws a sprite as a flat rectangle in the x-y plane of its object, centred on it, sized by
// the sprite's pixels per unit and tinted by `color`.
#include <memory>

#include "engine/math/types.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  ENGINE_FIELDS_WITH_BASE(SpriteRenderer, Renderer, sprite, color, flipX, flipY)

  // The rectangle's size in local units (0 without a sprite).
  Vector2 size() const;
  Bounds bounds() const override;
};

}  // namespace engine
