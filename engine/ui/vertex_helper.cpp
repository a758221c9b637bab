/*
 * Gathers vertices and triangle indices in two lists; FillMesh copies both out and leaves the
 * builder's own lists as they were.
 */
#include "engine/ui/vertex_helper.h"

namespace engine {

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color& color, const Vector2& uv0) {
  vertices_.push_back({position, color, uv0});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  indices_.push_back(static_cast<uint32_t>(a));
  indices_.push_back(static_cast<uint32_t>(b));
  indices_.push_back(static_cast<uint32_t>(c));
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
  // Read before the corners are added: with 4 vertices present, n is 4 and the triangles are (4,
  // 5, 6) and (6, 7, 4).
  int n = currentVertCount();
  for (int i = 0; i < 4; ++i) AddVert(quad[i]);
  AddTriangle(n, n + 1, n + 2);
  AddTriangle(n + 2, n + 3, n);
}

void VertexHelper::FillMesh(UIMesh& mesh) const {
  mesh.vertices = vertices_;
  mesh.indices = indices_;
}

}  // namespace engine
