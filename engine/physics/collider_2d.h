#pragma once
// Base of the 2D colliders: shapes in the object's local x-y plane, placed by its world
// transform and seen from the front (world x-y). Contacts and triggers need a Rigidbody2D on
// at least one side (see Physics2D).
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/physics/geometry_2d.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset{0, 0};  // of the shape's centre, in local units
  ENGINE_FIELDS(Collider2D, isTrigger, offset)

  Collider2D();
  Collider2D(const Collider2D& other);
  ~Collider2D() override = default;

  // World box of the shape; its z is the object's and its depth is zero.
  Bounds bounds() const;
  bool OverlapPoint(const Vector2& point) const;
  bool Overlaps(const Collider2D& other) const;
  Rigidbody2D* attachedRigidbody() const;
  // The outline in world x-y.
  geometry2d::Polygon WorldShape() const;

  // A collider that goes away ends its contacts (their exit callbacks run).
  void OnDisable() override;

  static std::vector<Collider2D*> AllInCreationOrder();

 protected:
  // The outline in local x-y, offset included.
  virtual geometry2d::Polygon LocalShape() const = 0;
};

}  // namespace engine
