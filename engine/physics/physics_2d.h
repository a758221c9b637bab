#pragma once
// The 2D world: point and ray queries over the 2D colliders, and the contact bookkeeping.
//
// On each fixed step the 2D world moves its bodies, then compares the overlapping collider
// pairs with those of the step before: new pairs enter, lasting trigger pairs stay, pairs
// that came apart (or whose collider was disabled or destroyed) exit. A pair counts when at
// least one side has a moving (dynamic or kinematic) Rigidbody2D. With a trigger on either
// side it is a trigger pair (OnTriggerEnter2D/Stay2D/Exit2D); otherwise it is a collision
// (OnCollisionEnter2D/Exit2D), which needs a dynamic body on one side. Colliders of one body
// never pair with each other.
#include <limits>

#include "engine/math/types.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float distance = 0;
  float fraction = 0;  // distance / the query's distance (0 for an endless ray)
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Transform* transform = nullptr;
  explicit operator bool() const { return collider != nullptr; }
};

struct Physics2D {
  static constexpr Vector2 DefaultGravity{0, -9.81f};
  static inline Vector2 gravity = DefaultGravity;
  static inline bool queriesHitTriggers = true;
  static void ResetSettings();

  // The first collider, in creation order, whose shape holds the point.
  static Collider2D* OverlapPoint(const Vector2& point, int layerMask = Physics::DefaultRaycastLayers);
  // The nearest collider along the ray. A ray that starts inside a shape hits it at distance 0.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = Physics::DefaultRaycastLayers);

  // One step of the 2D world; the fixed step runs it through the bodies.
  static void Simulate(float dt);
  // Ends every contact of the collider now, with its exit callbacks.
  static void EndContacts(const Collider2D& collider);
};

}  // namespace engine
