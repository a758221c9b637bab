/*
 * Moves loose bodies on the fixed step: pending forces are integrated into the velocity, and the
 * resulting move is cut short by ray sweeps against nearby obstacles. A body that ends a step
 * supported and almost still falls asleep, and later steps only compare its surroundings with what
 * it remembered. The order in FixedUpdate matters, because the sweep sets resting_ and
 * lastObstacles_, which the sleep decision then reads.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody);

namespace {

// Rays start this far inside the body, so a body that touches a surface still sees it.
constexpr float kSkin = 0.01f;
// Rays are cast from a grid of points over the body's leading face.
constexpr int kGrid = 5;
// A resting body slower than this falls asleep.
constexpr float kSleepSpeed = 1e-3f;

}  // namespace

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      velocity(other.velocity),
      constraints(other.constraints) {
  // The destructor lowers the count for copies too, so copying must raise it.
  ++existing_;
}

// Force and Acceleration are scaled by the step later; Impulse and VelocityChange count in full.
// With mass 2 and a step of 0.02, a force of 10 adds 0.1 to the velocity and an impulse of 10 adds
// 5, before drag. A mass of zero or less counts as 1.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  float m = mass > 0 ? mass : 1;
  switch (mode) {
    case ForceMode::Force:
      forceAcceleration_ += force / m;
      break;
    case ForceMode::Acceleration:
      forceAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocityChange_ += force / m;
      break;
    case ForceMode::VelocityChange:
      velocityChange_ += force;
      break;
  }
}

void Rigidbody::MovePosition(const Vector3& p) {
  transform().SetPosition(p);
}

Vector3 Rigidbody::position() const {
  return transform().position();
}

std::vector<Collider*> Rigidbody::colliders() const {
  std::vector<Collider*> out;
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>())
    if (!c->isTrigger && c->isActiveAndEnabled() && c->attachedRigidbody() == this) out.push_back(c);
  return out;
}

void Rigidbody::FixedUpdate() {
  float dt = Time::fixedDeltaTime();
  if (isKinematic || dt <= 0) {
    // Discarded so that forces do not pile up and act all at once when the body can move again.
    forceAcceleration_ = velocityChange_ = Vector3(0);
    return;
  }
  if (asleep_ && StillAsleep()) return;
  asleep_ = false;
  Integrate(dt);
  transform().SetPosition(transform().position() + SweepMove(velocity * dt));
  if (resting_ && glm::length(velocity) < kSleepSpeed) FallAsleep();
  lastObstacles_.clear();
}

Bounds Rigidbody::ShapeBounds(const std::vector<Collider*>& own) const {
  Bounds shape = own.front()->bounds();
  for (Collider* c : own) shape.Encapsulate(c->bounds());
  return shape;
}

void Rigidbody::FallAsleep() {
  std::vector<Collider*> own = colliders();
  if (own.empty()) return;
  asleep_ = true;
  velocity = Vector3(0);
  sleepingShape_ = ShapeBounds(own);
  sleepingGravity_ = useGravity ? Physics::gravity : Vector3(0);
  supports_.clear();
  // Takes in every obstacle near the last move, not just the one underneath, so a change to a wall
  // beside the body wakes it too.
  for (const Obstacle& o : lastObstacles_) supports_.push_back({o.collider, o.bounds});
}

bool Rigidbody::StillAsleep() const {
  // Pending forces are checked here, which is why AddForce need not wake the body itself.
  if (velocity != Vector3(0) || forceAcceleration_ != Vector3(0) || velocityChange_ != Vector3(0))
    return false;
  if ((useGravity ? Physics::gravity : Vector3(0)) != sleepingGravity_) return false;
  std::vector<Collider*> own = colliders();
  if (own.empty() || !(ShapeBounds(own) == sleepingShape_)) return false;
  for (const Support& s : supports_) {
    Collider* c = s.collider.get();
    if (!c || c->isTrigger || !c->isActiveAndEnabled() || !(c->bounds() == s.bounds)) return false;
  }
  return true;
}

void Rigidbody::Integrate(float dt) {
  velocity += velocityChange_ + forceAcceleration_ * dt;
  if (useGravity) velocity += Physics::gravity * dt;
  // The clamp keeps strong drag from reversing the motion: drag 80 at a step of 0.02 gives 1 -
  // 1.6, which becomes 0.
  velocity *= std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
  for (int axis = 0; axis < 3; ++axis)
    if (Frozen(axis)) velocity[axis] = 0;
  forceAcceleration_ = velocityChange_ = Vector3(0);
}

Vector3 Rigidbody::SweepMove(const Vector3& delta) {
  resting_ = false;
  lastObstacles_.clear();
  std::vector<Collider*> own = colliders();
  if (own.empty()) return delta;
  Bounds shape = ShapeBounds(own);
  // Covers the start, the end and the space between, with a small margin.
  Bounds swept = shape;
  swept.center += delta;
  swept.Encapsulate(shape);
  swept.Expand(kSkin * 4);
  lastObstacles_ = Obstacles(swept);
  const std::vector<Obstacle>& obstacles = lastObstacles_;
  if (obstacles.empty()) return delta;

  // Move along one axis at a time, the vertical first so that a body lands before it slides.
  Vector3 moved(0);
  for (int axis : {1, 0, 2}) {
    if (delta[axis] == 0) continue;
    float allowed = SweepAxis(shape, axis, delta[axis], obstacles);
    if (std::abs(allowed) < std::abs(delta[axis])) {
      if (axis == 1 && delta[axis] < 0) resting_ = true;
      if (velocity[axis] * delta[axis] > 0) velocity[axis] = 0;
    }
    moved[axis] = allowed;
    // The next axis is swept from where this one ended.
    shape.center[axis] += allowed;
  }
  return moved;
}

std::vector<Rigidbody::Obstacle> Rigidbody::Obstacles(const Bounds& swept) const {
  std::vector<Obstacle> out;
  for (Collider* c : Collider::AllInCreationOrder()) {
    if (c->isTrigger || !c->isActiveAndEnabled()) continue;
    Bounds b = c->bounds();
    if (!b.Intersects(swept)) continue;
    Rigidbody* body = c->attachedRigidbody();
    if (body == this || (body && !body->isKinematic)) continue;
    out.push_back({c, b});
  }
  return out;
}

float Rigidbody::SweepAxis(const Bounds& shape, int axis, float amount,
                           const std::vector<Obstacle>& obstacles) const {
  float sign = amount > 0 ? 1.0f : -1.0f;
  Vector3 dir(0);
  dir[axis] = sign;
  int u = (axis + 1) % 3, v = (axis + 2) % 3;
  Vector3 lo = shape.min(), hi = shape.max();
  // Keep the grid just inside the face's edges so surfaces beside the body do not stop it.
  float inset = kSkin;
  // Distances count from the ray's start, kSkin behind the face. For a move of 0.5 towards a floor
  // 0.2 away, best starts at 0.51, the hit sets it to 0.21, and 0.2 is allowed.
  float best = std::abs(amount) + kSkin;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      Vector3 p;
      p[axis] = sign > 0 ? hi[axis] : lo[axis];
      float su = static_cast<float>(i) / (kGrid - 1), sv = static_cast<float>(j) / (kGrid - 1);
      // Clamping to the centre keeps the two ends from crossing on a body thinner than twice the
      // inset.
      p[u] =
          std::lerp(std::min(lo[u] + inset, shape.center[u]), std::max(hi[u] - inset, shape.center[u]), su);
      p[v] =
          std::lerp(std::min(lo[v] + inset, shape.center[v]), std::max(hi[v] - inset, shape.center[v]), sv);
      Ray ray{p - dir * kSkin, dir};
      for (const Obstacle& o : obstacles) {
        float enter = 0;
        RaycastHit hit;
        if (o.bounds.IntersectRay(ray, enter) && enter <= best && o.collider->Raycast(ray, hit, best))
          best = hit.distance;
      }
    }
  }
  // A surface closer than the skin gives 0, so the body stays put and is not pushed back.
  return sign * std::max(best - kSkin, 0.0f);
}

}  // namespace engine
