#pragma once
// Texture coordinates of a sprite: its outer rectangle, its inner (border) rectangle and its
// padding, as (xMin, yMin, xMax, yMax) / (left, bottom, right, top). Zero without a texture.
#include "engine/math/types.h"

namespace engine {

class Sprite;

struct SpriteUV {
  static Vector4 Outer(const Sprite* sprite);
  static Vector4 Inner(const Sprite* sprite);
  static Vector4 Padding(const Sprite* sprite);
};

}  // namespace engine
