/*
 * Keeps the live bodies in one creation-ordered list and lets a single body drive the shared world
 * step. Each body's FixedUpdate looks for the first ready, active body, and just that one calls
 * Physics2D::Simulate, which in turn advances the bodies through Integrate. Disabling a body ends
 * the contacts of its colliders.
 */
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/creation_order.h"
#include "engine/physics/physics_2d.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody2D);

Rigidbody2D::Rigidbody2D() {
  CreationOrder<Rigidbody2D>::Add(this);
}

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType(other.bodyType),
      simulated(other.simulated),
      gravityScale(other.gravityScale),
      drag(other.drag),
      velocity(other.velocity) {
  // ready_ is not copied, so a clone cannot drive the world step until its own Start has run.
  CreationOrder<Rigidbody2D>::Add(this);
}

std::vector<Rigidbody2D*> Rigidbody2D::AllInCreationOrder() {
  return CreationOrder<Rigidbody2D>::Live();
}

Vector2 Rigidbody2D::position() const {
  return Vector2(transform().position());
}

void Rigidbody2D::MovePosition(const Vector2& p) {
  transform().SetPosition(Vector3(p, transform().position().z));
}

void Rigidbody2D::FixedUpdate() {
  for (Rigidbody2D* body : AllInCreationOrder()) {
    if (!body->ready_ || !body->isActiveAndEnabled()) continue;
    if (body == this) Physics2D::Simulate(Time::fixedDeltaTime());
    return;
  }
}

void Rigidbody2D::Integrate(float dt) {
  if (!isSimulating() || bodyType == RigidbodyType2D::Static) return;
  if (bodyType == RigidbodyType2D::Dynamic) {
    velocity += Physics2D::gravity * gravityScale * dt;
    // The clamp stops strong drag from reversing the motion: at dt 0.02, drag 2 keeps 0.96 of the
    // velocity, while drag 100 gives -1, which becomes 0.
    velocity *= std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
  }
  if (velocity != Vector2(0)) MovePosition(position() + velocity * dt);
}

void Rigidbody2D::OnDisable() {
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(true))
    if (c->attachedRigidbody() == this) Physics2D::EndContacts(*c);
}

}  // namespace engine
