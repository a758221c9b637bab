/*
 * Registers colliders in creation order and carries out the ray query common to the shapes:
 * Raycast normalises the ray, lets MayHit reject it, asks RaycastShape for the hit, and fills in
 * the result.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/creation_order.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::Collider() {
  Register();
}

Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {
  Register();
}

void Collider::Register() {
  CreationOrder<Collider>::Add(this);
}

std::vector<Collider*> Collider::AllInCreationOrder() {
  return CreationOrder<Collider>::Live();
}

Rigidbody* Collider::attachedRigidbody() const {
  // Skips the walk up the parents when no body exists.
  return Rigidbody::AnyExist() ? gameObject().GetComponentInParent<Rigidbody>() : nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!isActiveAndEnabled()) return false;
  float length = glm::length(ray.direction);
  // Written as a negation so that NaN is refused along with zero.
  if (!(length > 0) || !std::isfinite(length)) return false;
  Ray unit{ray.origin, ray.direction / length};
  float distance = 0;
  Vector3 normal(0);
  // `hit` is written only after these tests pass; a hit exactly at maxDistance counts.
  if (!MayHit(unit, maxDistance) || !RaycastShape(unit, distance, normal) || distance > maxDistance)
    return false;
  hit.point = unit.GetPoint(distance);
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = const_cast<Collider*>(this);
  hit.rigidbody = attachedRigidbody();
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &transform();
  return true;
}

}  // namespace engine
