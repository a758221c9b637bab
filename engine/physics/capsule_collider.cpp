/*
 * Reduces the capsule to a world segment and radius, and derives both the bounds and the ray hits
 * from them, so the two agree on the shape.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/transform.h"
#include "engine/physics/ray_shapes.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& worldRadius) const {
  int axis = std::clamp(direction, 0, 2);
  Vector3 s = glm::abs(transform().lossyScale());
  // The remainder picks the two axes across the capsule: for axis 1 they are 2 and 0.
  float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  worldRadius = std::abs(radius) * radial;
  // The ends are part of the height, so the radius comes off each half: height 2 and radius 0.5 at
  // scale 1 leave 0.5 each side of the centre.
  float halfLength = std::max(std::abs(height) * s[axis] * 0.5f - worldRadius, 0.0f);
  Vector3 localAxis(0);
  localAxis[axis] = 1;
  Vector3 along = transform().rotation() * localAxis * halfLength;
  Vector3 c = transform().TransformPoint(center);
  a = c - along;
  b = c + along;
}

Bounds CapsuleCollider::bounds() const {
  Vector3 a, b;
  float r = 0;
  WorldSegment(a, b, r);
  return Bounds::FromMinMax(glm::min(a, b) - Vector3(r), glm::max(a, b) + Vector3(r));
}

bool CapsuleCollider::RaycastShape(const Ray& ray, float& distance, Vector3& normal) const {
  Vector3 a, b;
  float r = 0;
  WorldSegment(a, b, r);
  shapes::RayShapeHit hit;
  if (!shapes::RayCapsule(ray.origin, ray.direction, a, b, r, hit)) return false;
  distance = hit.t;
  normal = hit.normal;
  return true;
}

}  // namespace engine
