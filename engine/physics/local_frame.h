#pragma once
// An object's local space as the colliders see it: the full local-to-world matrix, so that a
// ray taken into local space keeps its distances (a local step of t along the mapped
// direction is a world step of t along the original one).
#include "engine/core/transform.h"

namespace engine {

struct LocalFrame {
  // withInverse false skips the world-to-local matrix, for callers that only map outwards.
  explicit LocalFrame(const Transform& t, bool withInverse = true);

  Matrix4 toWorld;
  Matrix4 toLocal;
  bool singular;  // a scale of zero flattens the shape away

  Vector3 PointToLocal(const Vector3& p) const { return Vector3(toLocal * Vector4(p, 1)); }
  Vector3 DirectionToLocal(const Vector3& d) const { return Vector3(toLocal * Vector4(d, 0)); }
  Vector3 PointToWorld(const Vector3& p) const { return Vector3(toWorld * Vector4(p, 1)); }
  // Normals map by the inverse transpose so they stay perpendicular under non-uniform scale.
  Vector3 NormalToWorld(const Vector3& n) const;
};

}  // namespace engine
