// The table the level stands on: a wide slab of pale warm wood whose top is the ground plane
// (y 0), planks along x with a gentle grain, drawn from a texture made here.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "game/puzzle/models/model_kit_box.h"
#include "game/puzzle/models/model_kit_parts.h"

namespace model_kit {

namespace {

using engine::Color;

// A small deterministic noise, so that the grain is the same on every run.
float Hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

constexpr int kSize = 256, kPlanks = 4;

void PaintWood(engine::Texture* t) {
  t->rgba.resize(kSize * kSize * 4);
  const Color light{0.99f, 0.90f, 0.76f, 1}, dark{0.91f, 0.79f, 0.63f, 1};
  for (int y = 0; y < kSize; ++y) {
    const int plank = y * kPlanks / kSize;
    const float inPlank = static_cast<float>(y * kPlanks % kSize) / kSize;
    const float shift = Hash(plank, 7) * 40;
    for (int x = 0; x < kSize; ++x) {
      const float u = (x + shift) / kSize;
      // Whole waves across the texture, so that its tiles meet without a seam.
      constexpr float kTurn = 6.2831853f;
      float grain = 0.5f + 0.5f * std::sin(u * 6 * kTurn + std::sin(u * kTurn + plank) * 2.2f + inPlank * 3);
      grain = grain * 0.55f + Hash(x / 3, y) * 0.12f + Hash(plank, 3) * 0.33f;
      const float seam = inPlank < 0.025f ? 0.8f : 1.0f;  // a thin gap between planks
      const float g = std::clamp(grain, 0.0f, 1.0f);
      const Color c{light.r + (dark.r - light.r) * g, light.g + (dark.g - light.g) * g,
                    light.b + (dark.b - light.b) * g, 1};
      uint8_t* px = &t->rgba[(y * kSize + x) * 4];
      px[0] = static_cast<uint8_t>(std::clamp(c.r * seam, 0.0f, 1.0f) * 255);
      px[1] = static_cast<uint8_t>(std::clamp(c.g * seam, 0.0f, 1.0f) * 255);
      px[2] = static_cast<uint8_t>(std::clamp(c.b * seam, 0.0f, 1.0f) * 255);
      px[3] = 255;
    }
  }
}

// Painted when first drawn, so a run without a window never paints it.
std::shared_ptr<engine::Texture> WoodTexture() {
  auto t = std::make_shared<engine::Texture>();
  t->name = "table wood";
  t->width = t->height = kSize;
  // Seen from the play camera the wood is never much smaller than its pixels, and the smaller
  // levels would cost every pixel of the table a second lookup.
  t->mipmaps = false;
  t->repeat = true;  // the table is six tiles of it across
  t->pendingPixels = [](engine::Texture& texture) { PaintWood(&texture); };
  return t;
}

}  // namespace

engine::GameObject* BuildTable(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Table", parent);
  auto material = std::make_shared<engine::Material>();
  material->name = "table";
  material->texture = WoodTexture();
  material->textureScale = {6, 6};
  MeshBuilder mesh;
  mesh.Add(ModelPart::Box, {60, 0.5f, 60}, {0, -0.25f - 0.002f, 0}, material);
  mesh.Attach(*root);
  return root;
}

}  // namespace model_kit
