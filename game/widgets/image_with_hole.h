#pragma once
// An image with a rectangular hole: eight quads around a hole of `Width` x `Height` at
// `Center` (local space), textured like a nine-sliced sprite so that the sprite's borders
// frame the hole. RoundRect adds rounded corners to the hole of a mesh already built.
// Nothing clamps the hole: a hole larger than the image gives quads with inverted corners.
#include <array>

#include "engine/ui/image.h"

class ImageWithHole : public engine::Image {
 public:
  engine::Vector2 Center{0, 0};
  float Height = 200;
  float Width = 100;
  float Radius = 0;
  int TriangleNum = 0;
  ENGINE_FIELDS_WITH_BASE(ImageWithHole, engine::Image, Center, Height, Width, Radius, TriangleNum)

  static void AddQuad(engine::VertexHelper& vh, engine::Vector2 posMin, engine::Vector2 posMax,
                      const engine::Color& color, engine::Vector2 uvMin, engine::Vector2 uvMax);
  // Fans of TriangleNum triangles into the hole's four corners, arcs of radius `Radius`
  // (at most half the hole's smaller side). Expects the holed mesh in `vh`.
  void RoundRect(engine::VertexHelper& vh) const;
  // Sprite borders (left, bottom, right, top) scaled to `adjustedRect` and shrunk to fit it.
  engine::Vector4 GetAdjustedBorders(engine::Vector4 border, const engine::Rect& adjustedRect) const;

  // Vertex indexes of the hole's corners in the holed mesh.
  static constexpr int kHoleLowerLeft = 2, kHoleUpperLeft = 6, kHoleLowerRight = 14, kHoleUpperRight = 25;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
  bool MeshInputsChanged() const override;
  void RememberMeshInputs() override;

 private:
  // Working corners and texture coordinates; mesh building runs on one thread.
  static std::array<engine::Vector2, 4> s_VertScratch;
  static std::array<engine::Vector2, 4> s_UVScratch;
  struct HoleInputs {
    engine::Vector2 center{0, 0};
    float width = 0, height = 0;
    bool operator==(const HoleInputs&) const = default;
  };
  engine::Transient<HoleInputs> lastHole_;
};
