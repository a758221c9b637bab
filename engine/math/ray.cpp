/*
 * Finds where a ray meets a plane by putting origin + direction * t into the plane equation.
 */
#include "engine/math/ray.h"

#include <cmath>

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float denom = glm::dot(ray.direction, normal);
  float num = -glm::dot(ray.origin, normal) - distance;
  // A nearly parallel ray would divide by almost zero, so it counts as a miss.
  if (std::abs(denom) < 1e-6f) {
    enter = 0;
    return false;
  }
  enter = num / denom;
  return enter > 0;
}

}  // namespace engine
