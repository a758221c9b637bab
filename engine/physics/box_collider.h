#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A box in the object's local space, turned and scaled with the object.
class BoxCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
  ENGINE_FIELDS_WITH_BASE(BoxCollider, Collider, center, size)

  Bounds bounds() const override;

 protected:
  bool RaycastShape(const Ray& ray, float& distance, Vector3& normal) const override;
  bool MayHit(const Ray& ray, float maxDistance) const override;
};

}  // namespace engine
