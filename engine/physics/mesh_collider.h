#pragma once
// A collider made of a mesh's triangles, in the object's local space. Rays hit either face of
// a triangle, so the winding of the mesh does not matter; one ray gets at most one hit per
// mesh collider (its nearest triangle).
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle
  ENGINE_FIELDS_WITH_BASE(MeshCollider, Collider, vertices, triangles)

  void SetTriangles(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles);
  Bounds bounds() const override;

 protected:
  bool RaycastShape(const Ray& ray, float& distance, Vector3& normal) const override;
};

}  // namespace engine
