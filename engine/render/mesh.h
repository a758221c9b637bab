#pragma once
// A triangle mesh: positions, normals, texture coordinates and triangle indices, split into
// sub-meshes so that one renderer can draw several parts with different materials (slot k of
// a MeshRenderer colours sub-mesh k).
//
// Triangles wind clockwise when seen from their front side, as suits the left-handed world:
// for a triangle (a, b, c), cross(b - a, c - a) points out of the front face.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/types.h"

namespace engine {

// The box that holds `bounds` after a transformation (e.g. local to world).
Bounds TransformBounds(const Bounds& bounds, const Matrix4& m);

class Mesh {
 public:
  // A range of the index list drawn with one material slot.
  struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
  };

  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<uint32_t> triangles;

  // Sub-meshes; a mesh that never set any has one over all indices.
  int subMeshCount() const;
  SubMesh GetSubMesh(int index) const;
  void SetSubMeshes(std::vector<SubMesh> subMeshes);
  // Replaces the whole index list by one index list per sub-mesh.
  void SetTriangleLists(const std::vector<std::vector<uint32_t>>& lists);

  // Adds another mesh's triangles, moved by `transform`; as a sub-mesh of its own when
  // `newSubMesh`, else into the last sub-mesh.
  void Append(const Mesh& other, const Matrix4& transform = Matrix4(1), bool newSubMesh = false);

  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }

  // Call after changing the arrays, so that renderers upload the new data.
  void MarkChanged();
  // Identifies this mesh's data for renderers' caches: a new id for every mesh and change.
  uint64_t revision() const { return revision_; }

  // Primitives, centred on the origin unless said otherwise.
  static std::shared_ptr<Mesh> Box(const Vector3& size = {1, 1, 1});
  // A box whose edges and corners are rounded with `radius`, `segments` steps per quarter turn.
  static std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius, int segments = 4);
  // Upright along y.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // Upright along y; `height` is the whole length including both caps (at least 2 * radius).
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 24,
                                       int capRings = 8);
  // Flat in x-z, facing up (+y), divided into `subdivisions` squares a side.
  static std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int subdivisions = 10);

 private:
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
  uint64_t revision_ = 0;
};

}  // namespace engine
