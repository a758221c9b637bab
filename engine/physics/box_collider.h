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

 private:
  // The bounding sphere in world space and what it was worked out from: a dragged food's ray
  // meets the same boxes every frame, most of which have not moved.
  struct Sphere {
    uint64_t worldSerial = 0;
    const Transform* transform = nullptr;
    Vector3 center{0}, size{0};
    Vector3 centre{0};
    float radius = 0;
  };
  const Sphere& BoundingSphere() const;
  mutable Sphere sphere_;
};

}  // namespace engine
