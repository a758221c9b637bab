#pragma once
// Where a ray met a collider. The pointers are valid for the frame of the query.
#include "engine/math/types.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // unit length, facing the ray
  float distance = 0;       // from the ray's origin, in world units
  Collider* collider = nullptr;
  // The rigid body the collider belongs to, if any.
  Rigidbody* rigidbody = nullptr;
  // The rigid body's transform when the collider belongs to one, else the collider's own.
  Transform* transform = nullptr;
};

}  // namespace engine
