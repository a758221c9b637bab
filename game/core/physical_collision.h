/*
 * Takes in solid contacts and trigger entries through two engine handler interfaces and holds four
 * independent callback slots for them. A setter replaces its own slot and leaves the other three
 * as they are.
 */
#pragma once
// Forwards the 2D contacts and trigger entries of a box collider to callbacks.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/physics/rigidbody_2d.h"

class PhysicalCollision : public engine::Component,
                          public engine::ICollision2DHandler,
                          public engine::ITrigger2DHandler {
 public:
  engine::Ref<engine::Rigidbody2D> rigidbody2D;
  engine::Ref<engine::BoxCollider2D> collider2D;
  // Empty until set; invoking an empty std::function throws std::bad_function_call, so test a slot
  // before calling it.
  std::function<void(engine::Transform*)> callback;
  std::function<void(engine::Transform*)> trscallback;
  std::function<void(int, engine::Transform*)> byIDCallback;
  std::function<void(engine::Rigidbody2D*, engine::Transform*)> getSelfCallback;
  int id = 0;

  void SetData(std::function<void(engine::Transform*)> action) { callback = std::move(action); }
  void SetTransform(std::function<void(engine::Transform*)> action) { trscallback = std::move(action); }
  // Fills byIDCallback, not callback, so both SetData overloads can be in force together;
  // SetData(7, f) also overwrites id with 7.
  void SetData(int newId, std::function<void(int, engine::Transform*)> action) {
    id = newId;
    byIDCallback = std::move(action);
  }
  void SetDataGetSelf(std::function<void(engine::Rigidbody2D*, engine::Transform*)> action) {
    getSelfCallback = std::move(action);
  }

  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Forward(engine::Transform* other, bool withSelf);
};
