#pragma once
// A collider made of a mesh's triangles, in the object's local space. Without a mesh of its
// own it takes the mesh of its object's MeshFilter, as a designer adding it to a model
// expects. Rays hit either face of a triangle, so the winding does not matter; one ray gets
// at most one hit per mesh collider (its nearest triangle).
#include <memory>

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  ENGINE_FIELDS_WITH_BASE(MeshCollider, Collider, sharedMesh)

  // The mesh in use: its own, else the MeshFilter's; nullptr when neither exists.
  const Mesh* mesh() const;
  Bounds bounds() const override;

 protected:
  bool RaycastShape(const Ray& ray, float& distance, Vector3& normal) const override;
};

}  // namespace engine
