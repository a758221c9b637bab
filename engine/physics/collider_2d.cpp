/*
 * Takes the outline a derived class gives in local space into world x-y and answers the bounds,
 * point and overlap queries from it. The outline is rebuilt on every call, so it follows the
 * transform with no cache to refresh.
 */
#include "engine/physics/collider_2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/creation_order.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

Collider2D::Collider2D() {
  CreationOrder<Collider2D>::Add(this);
}

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger(other.isTrigger), offset(other.offset) {
  CreationOrder<Collider2D>::Add(this);
}

std::vector<Collider2D*> Collider2D::AllInCreationOrder() {
  return CreationOrder<Collider2D>::Live();
}

geometry2d::Polygon Collider2D::WorldShape() const {
  geometry2d::Polygon shape = LocalShape();
  Matrix4 toWorld = transform().localToWorldMatrix();
  // The fourth component of 1 applies the translation. The mapped z is dropped, so an object
  // turned out of the plane has a foreshortened outline.
  for (Vector2& p : shape) p = Vector2(toWorld * Vector4(p, 0, 1));
  return shape;
}

Bounds Collider2D::bounds() const {
  float z = transform().position().z;
  geometry2d::Polygon shape = WorldShape();
  if (shape.empty()) return Bounds(Vector3(Vector2(transform().position()), z), Vector3(0));
  // The box starts at an outline point, since starting at zero would stretch it to the world
  // origin.
  Bounds b(Vector3(shape.front(), z), Vector3(0));
  for (const Vector2& p : shape) b.Encapsulate(Vector3(p, z));
  return b;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
  return isActiveAndEnabled() && geometry2d::Contains(WorldShape(), point);
}

// Compares outlines alone: unlike OverlapPoint, it does not look at whether either collider is
// enabled.
bool Collider2D::Overlaps(const Collider2D& other) const {
  return geometry2d::Overlap(WorldShape(), other.WorldShape());
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject().GetComponentInParent<Rigidbody2D>();
}

void Collider2D::OnDisable() {
  Physics2D::EndContacts(*this);
}

}  // namespace engine
