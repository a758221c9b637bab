#pragma once
// Base of the 3D colliders. A collider follows its object's world transform (position,
// rotation and scale); several colliders on one object, or on the children of one rigid body,
// make a compound shape. Ray queries see colliders in the order they were created.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  // A trigger takes ray hits (unless Physics::queriesHitTriggers is off) but never stops a body.
  bool isTrigger = false;
  ENGINE_FIELDS(Collider, isTrigger)

  Collider();
  Collider(const Collider& other);
  ~Collider() override = default;

  // The world-space box that holds the whole shape.
  virtual Bounds bounds() const = 0;
  // This collider's own hit within maxDistance, whatever its layer. False when disabled or inactive.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  // The rigid body this collider moves with: on its own object or the nearest parent.
  Rigidbody* attachedRigidbody() const;


  // Every live collider, in creation order (a copy counts as created when it was made).
  static std::vector<Collider*> AllInCreationOrder();

 protected:
  // The shape's hit for a ray with a unit direction: distance and outward world normal.
  virtual bool RaycastShape(const Ray& ray, float& distance, Vector3& normal) const = 0;
  // The broad phase of a ray query: false only when the ray (unit direction) surely misses the
  // shape within maxDistance, tested far more cheaply than the shape itself.
  virtual bool MayHit(const Ray&, float /*maxDistance*/) const { return true; }

 private:
  void Register();
};

}  // namespace engine
