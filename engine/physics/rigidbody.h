#pragma once
// A small rigid body for things dropped loose: gravity, linear drag, integration on the fixed
// step, and resting against static colliders (those that belong to no body, or to a kinematic
// one). The body's shape is its colliders: on its object and on children without a body of
// their own. Bodies do not collide with each other, and they do not turn.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/bounds.h"
#include "engine/math/types.h"

namespace engine {

class Collider;

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// Flags for Rigidbody::constraints. Bodies never turn here, so the rotation flags only keep
// templates that set them valid.
struct RigidbodyConstraints {
  static constexpr int None = 0;
  static constexpr int FreezePositionX = 2;
  static constexpr int FreezePositionY = 4;
  static constexpr int FreezePositionZ = 8;
  static constexpr int FreezeRotationX = 16;
  static constexpr int FreezeRotationY = 32;
  static constexpr int FreezeRotationZ = 64;
  static constexpr int FreezePosition = 14;
  static constexpr int FreezeRotation = 112;
  static constexpr int FreezeAll = 126;
};

class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;  // linear: the velocity loses drag x step of itself each step
  bool useGravity = true;
  // A kinematic body is moved only by its transform (or MovePosition) and stops others.
  bool isKinematic = false;
  Vector3 velocity{0, 0, 0};
  int constraints = RigidbodyConstraints::None;
  ENGINE_FIELDS(Rigidbody, mass, drag, useGravity, isKinematic, velocity, constraints)

  Rigidbody() { ++existing_; }
  // A copy takes the settings and the velocity, and starts awake.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override { --existing_; }
  // Whether any body exists: most scenes have none, and a ray hit then needs no search for one.
  static bool AnyExist() { return existing_ > 0; }

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void MovePosition(const Vector3& position);
  Vector3 position() const;
  // True when the last step ended standing on something below.
  bool isResting() const { return resting_; }
  // A body at rest sleeps: it skips its steps until it is pushed (velocity, a force, a move)
  // or the things it rests on change (move, go away, are disabled).
  bool IsSleeping() const { return asleep_; }
  void WakeUp() { asleep_ = false; }
  // The body's own solid colliders, which make its shape.
  std::vector<Collider*> colliders() const;

  void FixedUpdate() override;

 private:
  void Integrate(float dt);
  Vector3 SweepMove(const Vector3& delta);
  struct Obstacle {
    Collider* collider;
    Bounds bounds;
  };
  struct Support {
    Ref<Collider> collider;
    Bounds bounds;
  };
  bool StillAsleep() const;
  void FallAsleep();
  Bounds ShapeBounds(const std::vector<Collider*>& own) const;
  float SweepAxis(const Bounds& shape, int axis, float amount, const std::vector<Obstacle>& obstacles) const;
  std::vector<Obstacle> Obstacles(const Bounds& swept) const;
  inline static int existing_ = 0;
  bool Frozen(int axis) const { return (constraints & (RigidbodyConstraints::FreezePositionX << axis)) != 0; }

  Vector3 forceAcceleration_{0, 0, 0};
  Vector3 velocityChange_{0, 0, 0};
  bool resting_ = false;
  bool asleep_ = false;
  std::vector<Obstacle> lastObstacles_;  // near the body in its last step (valid for that step)
  std::vector<Support> supports_;        // what a sleeping body rests on, as it stood
  Bounds sleepingShape_;
  Vector3 sleepingGravity_{0, 0, 0};
};

}  // namespace engine
