/*
 * Answers box and ray queries for a collider by walking the vertices and triangles of a mesh. Both
 * queries first pick the mesh through mesh(), then use a LocalFrame: bounds carry vertices out to
 * world space, while a ray is brought into local space and only its result goes back.
 */
#include "engine/physics/mesh_collider.h"

#include <limits>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/local_frame.h"
#include "engine/physics/ray_shapes.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshCollider);

const Mesh* MeshCollider::mesh() const {
  if (sharedMesh) return sharedMesh.get();
  auto* filter = gameObject().GetComponent<MeshFilter>();
  return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshCollider::bounds() const {
  LocalFrame frame(transform(), false);
  const Mesh* m = mesh();
  // With nothing to enclose, the box has zero size and sits at the object's own origin.
  if (!m || m->vertices.empty()) return Bounds(frame.PointToWorld(Vector3(0)), Vector3(0));
  Bounds b(frame.PointToWorld(m->vertices.front()), Vector3(0));
  for (const Vector3& v : m->vertices) b.Encapsulate(frame.PointToWorld(v));
  return b;
}

bool MeshCollider::RaycastShape(const Ray& ray, float& distance, Vector3& normal) const {
  const Mesh* m = mesh();
  LocalFrame frame(transform());
  if (!m || frame.singular) return false;
  Vector3 origin = frame.PointToLocal(ray.origin), dir = frame.DirectionToLocal(ray.direction);
  const auto& vertices = m->vertices;
  const auto& triangles = m->triangles;
  size_t count = vertices.size();
  shapes::RayShapeHit best, hit;
  best.t = std::numeric_limits<float>::infinity();
  // Leftover indices that make no full triangle are ignored: with 7 indices, i takes 0 and 3 only.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    uint32_t ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
    if (ia >= count || ib >= count || ic >= count) continue;
    if (shapes::RayTriangle(origin, dir, vertices[ia], vertices[ib], vertices[ic], hit) && hit.t < best.t)
      best = hit;
  }
  if (best.t == std::numeric_limits<float>::infinity()) return false;
  // Written only on a hit, so a miss leaves both outputs as the caller had them.
  distance = best.t;
  normal = frame.NormalToWorld(best.normal);
  if (glm::dot(normal, ray.direction) > 0) normal = -normal;  // face the ray
  return true;
}

}  // namespace engine
