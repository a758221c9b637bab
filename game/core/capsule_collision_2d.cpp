/*
 * Reports 2D contacts to its callbacks: solid collisions and triggers both end in Forward, so a
 * listener gets the other transform without learning which kind it was.
 */
#include "game/core/capsule_collision_2d.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"

void CapsuleCollision2D::Awake() {
  rigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
  collider2D = gameObject().GetComponent<engine::CapsuleCollider2D>();
}

void CapsuleCollision2D::Forward(engine::Transform* other) {
  if (callback) callback(other);
  // Runs second; either callback may be unset.
  if (trscallback) trscallback(other);
}

void CapsuleCollision2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
  Forward(collision.transform);
}

void CapsuleCollision2D::OnTriggerEnter2D(engine::Collider2D& other) {
  Forward(&other.transform());
}

ENGINE_REGISTER_COMPONENT(CapsuleCollision2D);
