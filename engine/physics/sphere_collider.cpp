/*
 * Places a sphere in world space from its transform, and answers bounds and ray queries from that
 * same world centre and radius.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/transform.h"
#include "engine/physics/ray_shapes.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider);

Vector3 SphereCollider::worldCenter() const {
  return transform().TransformPoint(center);
}

float SphereCollider::worldRadius() const {
  // Absolute values make mirrored scales count by size: radius 0.5 under scale (1, -3, 2) gives
  // 1.5, not 1.
  Vector3 s = glm::abs(transform().lossyScale());
  return std::abs(radius) * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::bounds() const {
  return Bounds(worldCenter(), Vector3(worldRadius() * 2));
}

bool SphereCollider::RaycastShape(const Ray& ray, float& distance, Vector3& normal) const {
  shapes::RayShapeHit hit;
  if (!shapes::RaySphere(ray.origin, ray.direction, worldCenter(), worldRadius(), hit)) return false;
  distance = hit.t;
  normal = hit.normal;
  return true;
}

}  // namespace engine
