/*
 * Maps the box's corners outwards for its world bounds, and takes rays inwards for hits, since in
 * local space the box is axis-aligned.
 */
#include "engine/physics/box_collider.h"

#include "engine/assets/component_registry.h"
#include "engine/physics/local_frame.h"
#include "engine/physics/ray_shapes.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider);

Bounds BoxCollider::bounds() const {
  // Corners only map outwards, so no inverse is needed and a box flattened by zero scale still
  // gets bounds.
  LocalFrame frame(transform(), false);
  Vector3 half = glm::abs(size) * 0.5f;
  Bounds b(frame.PointToWorld(center), Vector3(0));
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    b.Encapsulate(frame.PointToWorld(center + sign * half));
  }
  return b;
}

bool BoxCollider::RaycastShape(const Ray& ray, float& distance, Vector3& normal) const {
  LocalFrame frame(transform());
  if (frame.singular) return false;
  shapes::RayShapeHit hit;
  // The local direction stays unnormalised so that hit.t is already a world distance.
  if (!shapes::RayBox(frame.PointToLocal(ray.origin) - center, frame.DirectionToLocal(ray.direction),
                      size * 0.5f, hit))
    return false;
  distance = hit.t;
  normal = frame.NormalToWorld(hit.normal);
  return true;
}

}  // namespace engine
