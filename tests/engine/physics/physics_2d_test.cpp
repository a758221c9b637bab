/*
 * Runs 2D colliders through steps of a live engine and checks which enter, stay and exit callbacks
 * arrive and in what order, then asks the shapes directly about points, bounds and rays. Objects
 * made by the fixture carry a logging component, which writes to the running test's event list
 * through a file-level pointer. Most contact tests compare that list whole, so the order of the
 * two sides of a pair is checked too. The query tests need no step: they read the colliders as
 * they stand.
 */
#include "engine/physics/physics_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

using namespace engine;

namespace {

std::vector<std::string>* g_events = nullptr;

// Records every 2D callback as "<own object> <event> <other object>".
struct ContactLog : Component, ITrigger2DHandler, ICollision2DHandler {
  void Note(const char* what, Collider2D& other) {
    g_events->push_back(name() + " " + what + " " + other.name());
  }
  void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay2D(Collider2D& other) override {
    // Stays are counted, not logged, so the event lists hold just enters and exits and can be
    // compared whole.
    ++stays;
    (void)other;
  }
  void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    Note("CollisionEnter", *c.collider);
    EXPECT_EQ(c.otherCollider->name(), name());
  }
  void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", *c.collider); }
  int stays = 0;
};

class Physics2DTest : public ::testing::Test {
 protected:
  Physics2DTest() { g_events = &events; }
  ~Physics2DTest() override { Physics2D::ResetSettings(); }

  template <class C = BoxCollider2D>
  C* Make(const char* name, const Vector2& at) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<ContactLog>();
    return go->AddComponent<C>();
  }
  Rigidbody2D* Body(Collider2D* c, RigidbodyType2D type) {
    auto* body = c->gameObject().AddComponent<Rigidbody2D>();
    body->bodyType = type;
    return body;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(0.02f);
  }

  // Declared before the engine and so destroyed after it: a callback raised while the engine goes
  // down still has a list to write to.
  std::vector<std::string> events;
  Engine engine;
};

TEST_F(Physics2DTest, TriggerEntersOnceStaysAndExitsOnce) {
  auto* zone = Make("zone", {0, 0});
  zone->isTrigger = true;
  auto* mover = Make("mover", {-3, 0});
  Rigidbody2D* body = Body(mover, RigidbodyType2D::Kinematic);
  body->velocity = {10, 0};  // 0.2 per step: crosses the zone in about ten steps
  // 40 steps of 0.2 carry the mover 8 units, from x = -3 to about 5. The unit boxes touch from x =
  // -1 to 1.
  Steps(40);
  // The side created first hears of the pair first, here the zone, even though it is the mover
  // that moves.
  EXPECT_EQ(events, (std::vector<std::string>{"zone TriggerEnter mover", "mover TriggerEnter zone",
                                              "zone TriggerExit mover", "mover TriggerExit zone"}));
  EXPECT_GT(zone->gameObject().GetComponent<ContactLog>()->stays, 5);
  EXPECT_GT(mover->transform().position().x, 3);
}

TEST_F(Physics2DTest, DynamicBodyHitsAStaticColliderAsACollision) {
  auto* ground = Make("ground", {0, -2});
  ground->size = {10, 1};
  auto* ball = Make<CapsuleCollider2D>("ball", {0, 0});
  // A ball of radius 0.25: it meets the ground's top at -1.5 with its centre at -1.25 and leaves
  // the bottom at -2.5 with its centre at -2.75. Nothing pushes it back, so the 50 steps see both
  // an enter and an exit.
  ball->size = {0.5f, 0.5f};
  Body(ball, RigidbodyType2D::Dynamic);
  Steps(50);  // falls into the ground and on through it
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "ground CollisionEnter ball");
  EXPECT_EQ(events[1], "ball CollisionEnter ground");
  EXPECT_EQ(std::count(events.begin(), events.end(), "ball CollisionExit ground"), 1);
}

TEST_F(Physics2DTest, PairsWithoutAMovingBodyReportNothing) {
  // a, b and c all overlap and a is a trigger, but a static body does not count as a moving one,
  // so these pairs stay silent.
  auto* a = Make("a", {0, 0});
  a->isTrigger = true;
  Make("b", {0.5f, 0});  // no body at all
  auto* c = Make("c", {0, 0.5f});
  Body(c, RigidbodyType2D::Static);
  auto* d = Make("d", {5, 0});
  Body(d, RigidbodyType2D::Kinematic);
  Make("e", {5.5f, 0});  // kinematic against a plain collider: no collision without a dynamic body
  Steps(5);
  EXPECT_TRUE(events.empty());
}

TEST_F(Physics2DTest, DisablingOrDestroyingAColliderEndsItsContacts) {
  auto* zone = Make("zone", {0, 0});
  zone->isTrigger = true;
  auto* first = Make("first", {0.2f, 0});
  Body(first, RigidbodyType2D::Kinematic);
  auto* second = Make("second", {-0.2f, 0});
  Body(second, RigidbodyType2D::Kinematic);
  Steps(2);
  // Two pairs with two callbacks each. first and second overlap as well, but both are solid and
  // kinematic.
  ASSERT_EQ(events.size(), 4u);
  events.clear();
  first->SetEnabled(false);
  // The exits come from within SetEnabled, before any step.
  EXPECT_EQ(events, (std::vector<std::string>{"zone TriggerExit first", "first TriggerExit zone"}));
  events.clear();
  Steps(2);
  EXPECT_TRUE(events.empty());  // no second exit, no new enter
  Destroy(&second->gameObject());
  Steps(1);
  EXPECT_EQ(events, (std::vector<std::string>{"zone TriggerExit second", "second TriggerExit zone"}));
  events.clear();
  // The collider is back and the zone gone between two steps: an overlap that no step sees gives
  // no enter.
  first->SetEnabled(true);
  zone->gameObject().SetActive(false);  // the only body left is inside; the zone goes away
  Steps(1);
  EXPECT_TRUE(events.empty());
}

TEST_F(Physics2DTest, BodyOnAParentHearsItsChildCollidersContacts) {
  auto* root = GameObject::Create("root");
  root->AddComponent<ContactLog>();
  root->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  auto* child = GameObject::Create("child", &root->transform());
  child->AddComponent<CapsuleCollider2D>()->isTrigger = true;
  child->AddComponent<BoxCollider2D>();  // the same body: never pairs with its sibling
  Make("wall", {0, 0});                  // the box is solid and the body kinematic: only the trigger pairs
  Steps(1);
  // root hears the event because it holds the body, while wall is told of the collider itself,
  // child.
  EXPECT_EQ(events, (std::vector<std::string>{"root TriggerEnter wall", "wall TriggerEnter child"}));
}

TEST_F(Physics2DTest, CallbackErrorsAreContainedAndOtherHandlersStillRun) {
  struct Throws : Component, ITrigger2DHandler {
    void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("handler failed"); }
  };
  auto* zone = Make("zone", {0, 0});
  zone->isTrigger = true;
  zone->gameObject().AddComponent<Throws>();
  Body(Make("mover", {0, 0}), RigidbodyType2D::Kinematic);
  Steps(1);
  // The throw stops neither the zone's own log, nor the mover's callback, nor the tick.
  EXPECT_EQ(events, (std::vector<std::string>{"zone TriggerEnter mover", "mover TriggerEnter zone"}));
}

TEST_F(Physics2DTest, OverlapPointFollowsShapesAndTransforms) {
  // An L-shaped (concave) outline.
  auto* l = Make<PolygonCollider2D>("L", {10, 0});
  // Points are local to the object at x = 10, so the query at (10.5, 1.5) is (0.5, 1.5) in the
  // outline, in its upright arm.
  l->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_EQ(Physics2D::OverlapPoint({10.5f, 1.5f}), l);
  EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 1.5f}), nullptr);  // the notch
  EXPECT_TRUE(l->OverlapPoint({12, 0.5f}));                    // on the edge

  auto* box = Make("turned", {0, 0});
  box->size = {4, 1};
  // Scale acts before the turn: 4 x 1 becomes 4 x 2, then stands up to cover x from -1 to 1 and y
  // from -2 to 2.
  box->transform().SetEulerAngles({0, 0, 90});  // now tall
  box->transform().SetLocalScale({1, 2, 1});    // and 2 wide
  EXPECT_TRUE(box->OverlapPoint({0.9f, 1.9f}));
  EXPECT_FALSE(box->OverlapPoint({1.1f, 0}));
  EXPECT_FALSE(box->OverlapPoint({0, 2.1f}));

  auto* capsule = Make<CapsuleCollider2D>("capsule", {0, 10});
  capsule->size = {1, 3};
  EXPECT_TRUE(capsule->OverlapPoint({0, 11.45f}));
  // The upper round end has its centre at (0, 11) and radius 0.5; this point is about 0.64 away
  // from it. At y = 10.9 the straight side still reaches out to 0.5.
  EXPECT_FALSE(capsule->OverlapPoint({0.45f, 11.45f}));  // outside the round end
  EXPECT_TRUE(capsule->OverlapPoint({0.45f, 10.9f}));
  capsule->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 11}), nullptr);
}

TEST_F(Physics2DTest, PolygonBoundsIntersectAndContain) {
  auto* a = Make<PolygonCollider2D>("a", {0, 0});
  a->points = {{-1, -1}, {1, -1}, {0, 2}};
  auto* b = Make<PolygonCollider2D>("b", {1.5f, 0});
  Bounds ba = a->bounds(), bb = b->bounds();
  EXPECT_FLOAT_EQ(ba.min().x, -1);
  EXPECT_FLOAT_EQ(ba.max().y, 2);
  EXPECT_FLOAT_EQ(ba.size().z, 0);
  EXPECT_TRUE(ba.Intersects(bb));
  EXPECT_TRUE(bb.Contains(b->transform().position()));
  EXPECT_FALSE(ba.Contains(b->transform().position()));
  EXPECT_FALSE(a->Overlaps(*b));  // their boxes meet, their shapes do not
}

TEST_F(Physics2DTest, RaycastFindsTheNearestCollider) {
  // Created before the nearer one, so creation order cannot pass for nearness.
  Make("far", {5, 0});
  Make("near", {2, 0});
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "near");
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
  // A ray that starts inside a 2D collider hits it at distance 0; a 3D ray from inside a box
  // misses it.
  hit = Physics2D::Raycast({5, 0}, {0, 1});  // starting inside
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "far");
  EXPECT_EQ(hit.distance, 0);
}

}  // namespace
