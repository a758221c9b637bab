#include "engine/math/euler.h"

#include <cmath>

namespace engine {

Quaternion EulerToQuaternion(const Vector3& d) {
  const Vector3 r = glm::radians(d);
  Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

float WrapDegrees360(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0) w += 360.0f;
  if (w >= 360.0f) w -= 360.0f;
  // Rounding noise around a whole turn reads as 0.
  if (360.0f - w < 1e-4f) w = 0;
  return w;
}

float WrapDegrees180(float degrees) {
  float w = WrapDegrees360(degrees);
  return w > 180.0f ? w - 360.0f : w;
}

Vector3 QuaternionToEuler(const Quaternion& q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float r12 = m[2][1];
  float x, y, z;
  if (std::abs(r12) < 0.99999f) {
    x = std::asin(-r12);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: y and z turn about the same axis; put it all in y.
    x = r12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {WrapDegrees360(glm::degrees(x)), WrapDegrees360(glm::degrees(y)), WrapDegrees360(glm::degrees(z))};
}

}  // namespace engine
