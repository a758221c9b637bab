#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A sphere around a local centre. It stays round under non-uniform scale: its radius grows
// with the largest scale axis.
class SphereCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  float radius = 0.5f;
  ENGINE_FIELDS_WITH_BASE(SphereCollider, Collider, center, radius)

  Vector3 worldCenter() const;
  float worldRadius() const;
  Bounds bounds() const override;

 protected:
  bool RaycastShape(const Ray& ray, float& distance, Vector3& normal) const override;
};

}  // namespace engine
