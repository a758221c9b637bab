/*
 * Edits triangle geometry and maintains what is derived from it: submesh ranges, normals, a
 * bounding box and a revision number. Changes made through these methods take a new revision, so a
 * cache keyed by it can tell that its copy is stale. RecalculateBounds alone leaves the revision
 * as it was. An empty submesh list means that the whole index list is one submesh.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace engine {
namespace {

// One atomic counter serves all meshes, so two meshes never share a number, even when created on
// different threads.
uint64_t NextRevision() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

Bounds TransformBounds(const Bounds& bounds, const Matrix4& m) {
  // Each world axis extent is the sum of the absolute contributions of the local extents.
  Bounds out;
  out.center = Vector3(m * Vector4(bounds.center, 1));
  // m[axis] is a matrix column, the image of that local axis. Extents (2, 1, 1) turned 90 degrees
  // about z become (1, 2, 1); without the absolute value the negative column would shrink the box.
  for (int axis = 0; axis < 3; ++axis) out.extents += glm::abs(Vector3(m[axis]) * bounds.extents[axis]);
  return out;
}

Mesh::Mesh() : revision_(NextRevision()) {}

// The copy takes its own revision because the two meshes can be edited separately afterwards.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices(other.vertices),
      normals(other.normals),
      uv(other.uv),
      triangles(other.triangles),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_),
      revision_(NextRevision()) {}

Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  name = other.name;
  vertices = other.vertices;
  normals = other.normals;
  uv = other.uv;
  triangles = other.triangles;
  subMeshes_ = other.subMeshes_;
  bounds_ = other.bounds_;
  MarkChanged();
  return *this;
}

void Mesh::MarkChanged() {
  revision_ = NextRevision();
}

int Mesh::subMeshCount() const {
  return subMeshes_.empty() ? 1 : static_cast<int>(subMeshes_.size());
}

Mesh::SubMesh Mesh::GetSubMesh(int index) const {
  if (subMeshes_.empty()) return index == 0 ? SubMesh{0, static_cast<uint32_t>(triangles.size())} : SubMesh{};
  if (index < 0 || index >= static_cast<int>(subMeshes_.size())) return {};
  return subMeshes_[index];
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
  subMeshes_ = std::move(subMeshes);
  MarkChanged();
}

void Mesh::SetTriangleLists(const std::vector<std::vector<uint32_t>>& lists) {
  triangles.clear();
  subMeshes_.clear();
  for (auto& list : lists) {
    // The start is read before the indices go in: lists of 6 and 3 give {0, 6} and {6, 3}.
    subMeshes_.push_back({static_cast<uint32_t>(triangles.size()), static_cast<uint32_t>(list.size())});
    triangles.insert(triangles.end(), list.begin(), list.end());
  }
  MarkChanged();
}

void Mesh::Append(const Mesh& other, const Matrix4& transform, bool newSubMesh) {
  auto base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under non-uniform scale.
  Matrix4 normalMatrix = glm::transpose(glm::inverse(transform));
  for (size_t i = 0; i < other.vertices.size(); ++i) {
    vertices.push_back(Vector3(transform * Vector4(other.vertices[i], 1)));
    Vector3 n = i < other.normals.size() ? other.normals[i] : Vector3(0, 1, 0);
    normals.push_back(glm::normalize(Vector3(normalMatrix * Vector4(n, 0))));
    uv.push_back(i < other.uv.size() ? other.uv[i] : Vector2(0, 0));
  }
  // A mirroring transform turns the winding inside out; swap two corners to keep it clockwise.
  bool mirrored = glm::determinant(Matrix4(transform)) < 0;
  auto start = static_cast<uint32_t>(triangles.size());
  for (size_t i = 0; i + 2 < other.triangles.size(); i += 3) {
    triangles.push_back(base + other.triangles[i]);
    triangles.push_back(base + other.triangles[i + (mirrored ? 2 : 1)]);
    triangles.push_back(base + other.triangles[i + (mirrored ? 1 : 2)]);
  }
  auto added = static_cast<uint32_t>(triangles.size()) - start;
  if (newSubMesh) {
    // Triangles that were covered by the implicit single submesh need an explicit range now, or
    // they would belong to none once the list is no longer empty.
    if (subMeshes_.empty() && start > 0) subMeshes_.push_back({0, start});
    subMeshes_.push_back({start, added});
  } else if (!subMeshes_.empty()) {
    // This extends the last range by count only, so that range must end where the old index list
    // ended.
    subMeshes_.back().indexCount += added;
  }
  RecalculateBounds();
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3(0, 0, 0));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // The cross product stays unnormalised: its length is twice the triangle's area, so larger
    // faces weigh more in the shared normal.
    Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // Vertices with no usable face sum to zero, which cannot be normalised, so they point up.
  for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vector3(0, 1, 0);
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  // The limits start inverted so that the first vertex sets both.
  Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (auto& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
