/*
 * Gives a box its world bounds and its ray tests. MayHit rejects rays cheaply against a cached
 * sphere round the box, and RaycastShape then tests the box itself in local space.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/physics/local_frame.h"
#include "engine/physics/ray_shapes.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider);

Bounds BoxCollider::bounds() const {
  LocalFrame frame(transform(), false);
  Vector3 half = glm::abs(size) * 0.5f;
  Bounds b(frame.PointToWorld(center), Vector3(0));
  // Each bit of `corner` picks the side on one axis: 5 (binary 101) is (+1, -1, +1).
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    b.Encapsulate(frame.PointToWorld(center + sign * half));
  }
  return b;
}

// A sphere round the box in world space: its centre, and a radius no smaller than the box's
// farthest corner (the half diagonal times the Frobenius norm, which bounds any stretch).
const BoxCollider::Sphere& BoxCollider::BoundingSphere() const {
  const Transform& t = transform();
  const uint64_t serial = t.worldMatrixSerial();
  Sphere& s = sphere_;
  // Reused until the world matrix serial, the transform, center or size changes.
  if (serial == s.worldSerial && &t == s.transform && center == s.center && size == s.size) return s;
  const Matrix4 m = t.localToWorldMatrix();
  s.worldSerial = serial;
  s.transform = &t;
  s.center = center;
  s.size = size;
  s.centre = Vector3(m * Vector4(center, 1));
  const glm::mat3 linear(m);
  const float stretch = std::sqrt(glm::dot(linear[0], linear[0]) + glm::dot(linear[1], linear[1]) +
                                  glm::dot(linear[2], linear[2]));
  // An unscaled box of size (2, 2, 2) has half diagonal 1.732 and stretch 1.732, so the radius is
  // about 3.003. The small margins absorb rounding.
  s.radius = glm::length(size) * 0.5f * stretch * 1.001f + 1e-5f;
  return s;
}

bool BoxCollider::MayHit(const Ray& ray, float maxDistance) const {
  const Sphere& sphere = BoundingSphere();
  const Vector3 c = sphere.centre;
  const float r = sphere.radius;
  // With no usable radius the exact test decides.
  if (!std::isfinite(r)) return true;
  const Vector3 toCenter = c - ray.origin;
  const float along = glm::dot(toCenter, ray.direction);
  const float squared = glm::dot(toCenter, toCenter);
  if (squared <= r * r) return true;                       // starts inside the sphere
  if (along < 0 || along - r > maxDistance) return false;  // behind the ray, or beyond its reach
  // By Pythagoras, for a unit direction: squared 125 and along 10 leave 25, the squared distance
  // from the centre to the ray's line.
  return squared - along * along <= r * r;
}

bool BoxCollider::RaycastShape(const Ray& ray, float& distance, Vector3& normal) const {
  LocalFrame frame(transform());
  if (frame.singular) return false;
  shapes::RayShapeHit hit;
  if (!shapes::RayBox(frame.PointToLocal(ray.origin) - center, frame.DirectionToLocal(ray.direction),
                      size * 0.5f, hit))
    return false;
  distance = hit.t;
  normal = frame.NormalToWorld(hit.normal);
  return true;
}

}  // namespace engine
