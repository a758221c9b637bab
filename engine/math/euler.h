#pragma once
// Euler angles in degrees, applied z first, then x, then y. Reading them back gives each
// angle in [0, 360).
#include "engine/math/types.h"

namespace engine {

Quaternion EulerToQuaternion(const Vector3& degrees);
Vector3 QuaternionToEuler(const Quaternion& q);
// Wraps an angle in degrees into [0, 360).
float WrapDegrees360(float degrees);
// Wraps an angle difference in degrees into [-180, 180].
float WrapDegrees180(float degrees);

}  // namespace engine
