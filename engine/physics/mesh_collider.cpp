#include "engine/physics/mesh_collider.h"

#include <limits>

#include "engine/assets/component_registry.h"
#include "engine/physics/local_frame.h"
#include "engine/physics/ray_shapes.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshCollider);

void MeshCollider::SetTriangles(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles) {
  vertices = std::move(meshVertices);
  triangles = std::move(meshTriangles);
}

Bounds MeshCollider::bounds() const {
  LocalFrame frame(transform());
  if (vertices.empty()) return Bounds(frame.PointToWorld(Vector3(0)), Vector3(0));
  Bounds b(frame.PointToWorld(vertices.front()), Vector3(0));
  for (const Vector3& v : vertices) b.Encapsulate(frame.PointToWorld(v));
  return b;
}

bool MeshCollider::RaycastShape(const Ray& ray, float& distance, Vector3& normal) const {
  LocalFrame frame(transform());
  if (frame.singular) return false;
  Vector3 origin = frame.PointToLocal(ray.origin), dir = frame.DirectionToLocal(ray.direction);
  auto count = static_cast<int>(vertices.size());
  shapes::RayShapeHit best, hit;
  best.t = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
    if (shapes::RayTriangle(origin, dir, vertices[ia], vertices[ib], vertices[ic], hit) && hit.t < best.t)
      best = hit;
  }
  if (best.t == std::numeric_limits<float>::infinity()) return false;
  distance = best.t;
  normal = frame.NormalToWorld(best.normal);
  if (glm::dot(normal, ray.direction) > 0) normal = -normal;  // face the ray
  return true;
}

}  // namespace engine
