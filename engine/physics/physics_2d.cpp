/*
 * Answers point and ray queries over the 2D colliders and turns their overlaps into enter, stay
 * and exit callbacks. Each step moves the bodies, gathers the overlapping pairs and compares them
 * with the contact list kept from the step before; the differences become events. The list is
 * brought up to date before any event is sent, so a callback that ends contacts works on the new
 * state.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

struct Contact {
  Ref<Collider2D> a, b;
  bool trigger = false;
  bool Involves(const Collider2D* c) const { return a.get() == c || b.get() == c; }
  // The order of the sides does not matter: a pair stored as (x, y) also matches (y, x).
  bool Same(const Collider2D* x, const Collider2D* y) const {
    return (a.get() == x && b.get() == y) || (a.get() == y && b.get() == x);
  }
};

enum class Phase { Enter, Stay, Exit };

struct Event {
  Phase phase;
  Contact contact;
};

// The pairs in contact as of the last comparison. UpdateContacts replaces the list and EndContacts
// removes from it, possibly from within a callback.
std::vector<Contact>& Contacts() {
  static std::vector<Contact> contacts;
  return contacts;
}

bool InMask(const Collider2D& c, int layerMask) {
  int layer = c.gameObject().layer();
  return (layerMask & LayerMask::Of(layer)) != 0;
}

bool Queryable(const Collider2D& c, int layerMask) {
  return c.isActiveAndEnabled() && (!c.isTrigger || Physics2D::queriesHitTriggers) && InMask(c, layerMask);
}

// Gives nullptr both for a collider without a body and for one whose body is not simulating; Pairs
// tells the two apart through attachedRigidbody.
Rigidbody2D* SimulatingBody(const Collider2D& c) {
  Rigidbody2D* body = c.attachedRigidbody();
  return body && body->isSimulating() ? body : nullptr;
}

bool Moving(const Rigidbody2D* body) {
  return body && body->bodyType != RigidbodyType2D::Static;
}
bool Dynamic(const Rigidbody2D* body) {
  return body && body->bodyType == RigidbodyType2D::Dynamic;
}

// Whether two colliders can be in contact, and as which kind.
bool Pairs(const Collider2D& a, const Collider2D& b, bool& trigger) {
  Rigidbody2D *ra = SimulatingBody(a), *rb = SimulatingBody(b);
  if (a.attachedRigidbody() && !ra) return false;  // a body that is not simulated takes no part
  if (b.attachedRigidbody() && !rb) return false;
  if (ra && ra == rb) return false;
  if (!Moving(ra) && !Moving(rb)) return false;
  trigger = a.isTrigger || b.isTrigger;
  // A kinematic body against a static collider gets past the Moving test, yet makes a contact only
  // when one of them is a trigger.
  return trigger || Dynamic(ra) || Dynamic(rb);
}

Transform* BodyOrOwnTransform(Collider2D& c) {
  Rigidbody2D* body = c.attachedRigidbody();
  return body ? &body->transform() : &c.transform();
}

// Every component on the collider's object and on its body's object.
std::vector<Ref<Component>> Receivers(Collider2D& self) {
  // Handles rather than bare pointers, since one handler may destroy a component that comes later
  // in the list.
  std::vector<Ref<Component>> out;
  auto add = [&](GameObject& object) {
    for (auto& c : object.components()) out.emplace_back(c.get());
  };
  add(self.gameObject());
  // When the body sits on the collider's own object, that object is not added again, so no
  // component is listed twice.
  if (Rigidbody2D* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
    add(body->gameObject());
  return out;
}

void DeliverTrigger(Phase phase, Collider2D& self, Collider2D& other) {
  for (auto& ref : Receivers(self)) {
    auto* handler = dynamic_cast<ITrigger2DHandler*>(ref.get());
    if (!handler) continue;
    const char* name = phase == Phase::Enter  ? "OnTriggerEnter2D"
                       : phase == Phase::Stay ? "OnTriggerStay2D"
                                              : "OnTriggerExit2D";
    // Named through the pointer: the handler may destroy its component before it fails.
    Component* receiver = ref.get();
    Guard([receiver, name] { return receiver->TypeName() + "." + name; },
          [&] {
            // Tested anew for each receiver, because the handler before it may have destroyed this
            // component or the other collider.
            if (!ref || !other.IsAlive()) return;
            if (phase == Phase::Enter)
              handler->OnTriggerEnter2D(other);
            else if (phase == Phase::Stay)
              handler->OnTriggerStay2D(other);
            else
              handler->OnTriggerExit2D(other);
          });
  }
}

// The collision is filled once, before the first handler runs, so all receivers on this side get
// the same pointers. Dispatch never passes Phase::Stay here, which the two-way choices below rely
// on.
void DeliverCollision(Phase phase, Collider2D& self, Collider2D& other) {
  Collision2D collision;
  collision.collider = &other;
  collision.otherCollider = &self;
  collision.rigidbody = other.attachedRigidbody();
  collision.otherRigidbody = self.attachedRigidbody();
  collision.transform = BodyOrOwnTransform(other);
  for (auto& ref : Receivers(self)) {
    auto* handler = dynamic_cast<ICollision2DHandler*>(ref.get());
    if (!handler) continue;
    const char* name = phase == Phase::Enter ? "OnCollisionEnter2D" : "OnCollisionExit2D";
    Component* receiver = ref.get();
    Guard([receiver, name] { return receiver->TypeName() + "." + name; },
          [&] {
            if (!ref || !other.IsAlive()) return;
            if (phase == Phase::Enter)
              handler->OnCollisionEnter2D(collision);
            else
              handler->OnCollisionExit2D(collision);
          });
  }
}

bool StillInContact(const Contact& c) {
  for (auto& k : Contacts())
    if (k.Same(c.a.get(), c.b.get())) return true;
  return false;
}

// The events are a list apart from Contacts(), so handlers may change the contacts while this loop
// runs.
void Dispatch(const std::vector<Event>& events) {
  for (const Event& e : events) {
    Collider2D *a = e.contact.a.get(), *b = e.contact.b.get();
    if (!a || !b) continue;
    // An earlier callback may have ended this contact already.
    if (e.phase != Phase::Exit && !StillInContact(e.contact)) continue;
    // Side a hears of the event first, then b. If a's handlers destroy either collider, b's turn
    // is skipped.
    for (int side = 0; side < 2; ++side) {
      Collider2D& self = side == 0 ? *a : *b;
      Collider2D& other = side == 0 ? *b : *a;
      if (!self.IsAlive() || !other.IsAlive()) break;
      if (e.contact.trigger)
        DeliverTrigger(e.phase, self, other);
      else if (e.phase != Phase::Stay)
        DeliverCollision(e.phase, self, other);
    }
  }
}

// Shapes and boxes are computed once per collider, then each two colliders are compared once, as j
// starts after i. The outline test comes last, for pairs that passed the box and body tests.
std::vector<Contact> OverlappingPairs() {
  struct Entry {
    Collider2D* collider;
    geometry2d::Polygon shape;
    Bounds bounds;
  };
  std::vector<Entry> entries;
  for (Collider2D* c : Collider2D::AllInCreationOrder())
    if (c->isActiveAndEnabled()) entries.push_back({c, c->WorldShape(), c->bounds()});
  std::vector<Contact> pairs;
  for (size_t i = 0; i < entries.size(); ++i) {
    for (size_t j = i + 1; j < entries.size(); ++j) {
      bool trigger = false;
      const Entry &a = entries[i], &b = entries[j];
      Bounds ba = a.bounds, bb = b.bounds;
      ba.center.z = bb.center.z = 0;  // 2D: depth does not separate shapes
      if (!ba.Intersects(bb) || !Pairs(*a.collider, *b.collider, trigger)) continue;
      if (geometry2d::Overlap(a.shape, b.shape)) pairs.push_back({a.collider, b.collider, trigger});
    }
  }
  return pairs;
}

void UpdateContacts() {
  std::vector<Contact> now = OverlappingPairs();
  std::vector<Event> events;
  std::vector<Contact> kept;
  auto& contacts = Contacts();
  for (Contact& old : contacts) {
    // A contact with a destroyed side leaves the list without an event, as there is no collider
    // left to hand to a callback.
    if (!old.a || !old.b) continue;
    // The kind must match as well: if isTrigger changed during an overlap, the pair exits as the
    // old kind and then enters as the new one in the same step.
    auto it = std::find_if(now.begin(), now.end(), [&](const Contact& c) {
      return c.Same(old.a.get(), old.b.get()) && c.trigger == old.trigger;
    });
    if (it == now.end()) {
      events.push_back({Phase::Exit, old});
      continue;
    }
    kept.push_back(old);
    events.push_back({Phase::Stay, old});
    // Matched pairs are taken out, so whatever remains in now after the loop is new.
    now.erase(it);
  }
  for (Contact& fresh : now) {
    kept.push_back(fresh);
    events.push_back({Phase::Enter, fresh});
  }
  // The list must be replaced before dispatching: StillInContact looks in it, and enter events
  // would be dropped if it still held the old pairs.
  contacts = std::move(kept);
  Dispatch(events);
}

}  // namespace

void Physics2D::ResetSettings() {
  gravity = DefaultGravity;
  queriesHitTriggers = true;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  for (Collider2D* c : Collider2D::AllInCreationOrder())
    if (Queryable(*c, layerMask) && c->OverlapPoint(point)) return c;
  return nullptr;
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask) {
  RaycastHit2D best;
  float length = glm::length(direction);
  // A zero, infinite or NaN direction cannot be made a unit vector, so the query reports no hit.
  if (!(length > 0) || !std::isfinite(length)) return best;
  Vector2 dir = direction / length;
  for (Collider2D* c : Collider2D::AllInCreationOrder()) {
    if (!Queryable(*c, layerMask)) continue;
    geometry2d::Polygon shape = c->WorldShape();
    float t = 0;
    // These starting values stand when the origin is inside the shape: RayBoundary is then not
    // called, and the hit has distance 0 and a normal facing back along the ray.
    Vector2 normal = -dir;
    if (!geometry2d::Contains(shape, origin) &&
        !geometry2d::RayBoundary(shape, origin, dir, distance, t, normal))
      continue;
    // Only a strictly nearer hit replaces the best one, so at equal distances the collider created
    // first wins.
    if (best && t >= best.distance) continue;
    best.point = origin + dir * t;
    best.normal = normal;
    best.distance = t;
    best.fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0;
    best.collider = c;
    best.rigidbody = c->attachedRigidbody();
    best.transform = BodyOrOwnTransform(*c);
  }
  return best;
}

void Physics2D::Simulate(float dt) {
  for (Rigidbody2D* body : Rigidbody2D::AllInCreationOrder()) body->Integrate(dt);
  // Runs after all bodies have moved, so that overlaps are measured at the new positions.
  UpdateContacts();
}

void Physics2D::EndContacts(const Collider2D& collider) {
  auto& contacts = Contacts();
  std::vector<Event> events;
  // The contacts are removed before any callback runs, so a handler that causes a second call for
  // the same collider finds none left and no exit is sent twice.
  std::erase_if(contacts, [&](const Contact& c) {
    if (!c.Involves(&collider)) return false;
    events.push_back({Phase::Exit, c});
    return true;
  });
  Dispatch(events);
}

}  // namespace engine
