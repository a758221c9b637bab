#pragma once
// A material: how a renderer colours its mesh. Lit by the scene's light unless `unlit`;
// drawn with alpha blending when `transparent`. Loaded by resource path from a small JSON
// file, e.g. Resources::Load<Material>("Prefabs/Model/Materials/LB1") reads
// Prefabs/Model/Materials/LB1.json:
//   { "color": [0.9, 0.3, 0.2, 1], "texture": "Image/Wood", "emissionColor": [0, 0, 0] }
#include <memory>
#include <string>

#include "engine/assets/fields.h"
#include "engine/math/types.h"
#include "engine/render/sprite.h"

namespace engine {

class Material {
 public:
  std::string name;
  Color color = Color::White();
  std::shared_ptr<Texture> texture;  // multiplied with `color`; none draws the flat colour
  Vector2 textureScale{1, 1};
  Vector2 textureOffset{0, 0};
  Color emissionColor = Color::Black();  // added after lighting: glows and highlight pulses
  bool transparent = false;
  bool unlit = false;
  ENGINE_FIELDS(Material, color, texture, textureScale, textureOffset, emissionColor, transparent, unlit)

  // Reads a material document; AssetError naming `source` and the place when it is malformed.
  static std::shared_ptr<Material> FromJson(const Json& json, const std::string& source);
};

}  // namespace engine
