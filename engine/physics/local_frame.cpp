/*
 * Builds an object's matrices and marks as singular a transform too flat to invert, whose toLocal
 * then stays the identity.
 */
#include "engine/physics/local_frame.h"

#include <cmath>

namespace engine {

LocalFrame::LocalFrame(const Transform& t, bool withInverse) : toWorld(t.localToWorldMatrix()), toLocal(1) {
  float det = glm::determinant(glm::mat3(toWorld));
  // The negated test makes a NaN determinant count as singular too.
  singular = !(std::abs(det) > 1e-12f);
  if (withInverse && !singular) toLocal = t.worldToLocalMatrix();  // kept by the transform
}

Vector3 LocalFrame::NormalToWorld(const Vector3& n) const {
  return glm::normalize(glm::transpose(glm::mat3(toLocal)) * n);
}

}  // namespace engine
