#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A capsule: a cylinder with half-sphere ends, along one local axis. `height` is the whole
// length including the ends; a height below twice the radius makes a sphere. Under scale the
// length follows the scale of its axis and the radius the larger of the other two.
class CapsuleCollider : public Collider {
 public:
  enum Direction { XAxis = 0, YAxis = 1, ZAxis = 2 };
  Vector3 center{0, 0, 0};
  float radius = 0.5f;
  float height = 2;
  int direction = YAxis;
  ENGINE_FIELDS_WITH_BASE(CapsuleCollider, Collider, center, radius, height, direction)

  // The world segment between the centres of the two ends, and the world radius.
  void WorldSegment(Vector3& a, Vector3& b, float& worldRadius) const;
  Bounds bounds() const override;

 protected:
  bool RaycastShape(const Ray& ray, float& distance, Vector3& normal) const override;
};

}  // namespace engine
