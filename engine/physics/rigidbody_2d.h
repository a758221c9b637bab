#pragma once
// A 2D body, simple enough for triggers and contacts: a dynamic body falls with
// Physics2D::gravity x gravityScale, a kinematic one moves by its velocity, a static one stays.
// Bodies move through each other and through colliders; Physics2D reports the overlaps.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true;  // false: the body and its colliders take part in nothing
  float gravityScale = 1;
  float drag = 0;
  Vector2 velocity{0, 0};
  ENGINE_FIELDS(Rigidbody2D, bodyType, simulated, gravityScale, drag, velocity)

  Rigidbody2D();
  Rigidbody2D(const Rigidbody2D& other);

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic) {
    bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
  }
  Vector2 position() const;
  void MovePosition(const Vector2& position);
  // Whether the body takes part in the 2D world now.
  bool isSimulating() const { return simulated && isActiveAndEnabled(); }

  void Start() override { ready_ = true; }
  // The first ready body runs the 2D world's step (Physics2D::Simulate) on each fixed step.
  void FixedUpdate() override;
  void OnDisable() override;

  // Advances this body alone by dt (Physics2D::Simulate calls it for every body).
  void Integrate(float dt);
  static std::vector<Rigidbody2D*> AllInCreationOrder();

 private:
  bool ready_ = false;
};

}  // namespace engine
