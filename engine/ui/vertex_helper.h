#pragma once
// The mesh of a UI graphic, and the builder that a graphic's OnPopulateMesh fills.
// Positions are in the graphic's local space (relative to its pivot).
#include <cstdint>
#include <vector>

#include "engine/math/types.h"

namespace engine {

struct UIVertex {
  Vector3 position{0, 0, 0};
  Color color = Color::White();
  Vector2 uv0{0, 0};
};

struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;  // triangles, three per face
};

class VertexHelper {
 public:
  void Clear();
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  void AddVert(const Vector3& position, const Color& color, const Vector2& uv0);
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddTriangle(int a, int b, int c);
  // Four corners in order; adds the triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(const UIVertex quad[4]);
  void PopulateUIVertex(UIVertex& out, int index) const { out = vertices_.at(index); }
  void SetUIVertex(const UIVertex& v, int index) { vertices_.at(index) = v; }

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  void FillMesh(UIMesh& mesh) const;

 private:
  std::vector<UIVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
