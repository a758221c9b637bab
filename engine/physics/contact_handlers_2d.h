#pragma once
// What a component implements to hear about 2D contacts. The engine calls every component on
// the collider's object (and on its body's object) that implements the interface, enabled or
// not, once per event.
namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct Collision2D {
  Collider2D* collider = nullptr;       // the other side's collider
  Collider2D* otherCollider = nullptr;  // this side's collider
  Rigidbody2D* rigidbody = nullptr;     // the other side's body, if any
  Rigidbody2D* otherRigidbody = nullptr;
  Transform* transform = nullptr;  // the other side's body transform, or its collider's
};

class ITrigger2DHandler {
 public:
  virtual ~ITrigger2DHandler() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  // Each 2D step while the two still overlap.
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class ICollision2DHandler {
 public:
  virtual ~ICollision2DHandler() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
