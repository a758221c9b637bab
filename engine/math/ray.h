#pragma once
#include "engine/math/types.h"

namespace engine {

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The plane of points p with dot(normal, p) + distance == 0.
struct Plane {
  Vector3 normal{0, 1, 0};
  float distance = 0;
  Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& inPoint)
      : normal(glm::normalize(inNormal)), distance(-glm::dot(glm::normalize(inNormal), inPoint)) {}
  // True and the distance along the ray when the ray meets the plane in front of its origin.
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
