/*
 * Divides a sprite's pixel rectangles by its texture size to get texture coordinates, after
 * checking that the texture exists and has a non-zero size.
 */
#include "engine/ui/sprite_uv.h"

#include "engine/render/sprite.h"

namespace engine {
namespace {

Vector4 ToUV(const Sprite& s, float x0, float y0, float x1, float y1) {
  float w = static_cast<float>(s.texture->width), h = static_cast<float>(s.texture->height);
  return {x0 / w, y0 / h, x1 / w, y1 / h};
}

bool HasTexture(const Sprite* s) {
  return s && s->texture && s->texture->width > 0 && s->texture->height > 0;
}

}  // namespace

Vector4 SpriteUV::Outer(const Sprite* s) {
  if (!HasTexture(s)) return {0, 0, 0, 0};
  return ToUV(*s, s->rect.x, s->rect.y, s->rect.x + s->rect.z, s->rect.y + s->rect.w);
}

// Insets each side by its border: a 64x64 sprite at (0, 0) with borders of 8 in a 128x128 texture
// gives 0.0625 to 0.4375 on both axes.
Vector4 SpriteUV::Inner(const Sprite* s) {
  if (!HasTexture(s)) return {0, 0, 0, 0};
  return ToUV(*s, s->rect.x + s->border.x, s->rect.y + s->border.y, s->rect.x + s->rect.z - s->border.z,
              s->rect.y + s->rect.w - s->border.w);
}

Vector4 SpriteUV::Padding(const Sprite*) {
  return {0, 0, 0, 0};
}

}  // namespace engine
