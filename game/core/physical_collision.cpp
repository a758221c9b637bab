/*
 * Funnels solid contacts and trigger entries into Forward, which runs the callbacks that are set,
 * in a fixed order.
 */
#include "game/core/physical_collision.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"

void PhysicalCollision::Awake() {
  rigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
  collider2D = gameObject().GetComponent<engine::BoxCollider2D>();
}

void PhysicalCollision::Forward(engine::Transform* other, bool withSelf) {
  if (callback) callback(other);
  if (trscallback) trscallback(other);
  if (byIDCallback) byIDCallback(id, other);
  if (withSelf && getSelfCallback) getSelfCallback(rigidbody2D.get(), other);
}

void PhysicalCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
  Forward(collision.transform, true);
}

void PhysicalCollision::OnTriggerEnter2D(engine::Collider2D& other) {
  // Passing false keeps trigger entries away from getSelfCallback; the other three callbacks can't
  // tell an entry from a collision.
  Forward(&other.transform(), false);
}

ENGINE_REGISTER_COMPONENT(PhysicalCollision);
