/*
 * Drives simulated bodies through whole engine frames and checks where they end up, within small
 * tolerances. The fixture supplies a running engine and a wide floor; a test adds its own objects,
 * advances time with Run or a single Tick, then reads positions, velocities and sleep state.
 * Expected resting heights are the top of the support plus the body's radius or half its height.
 * Gravity is static state shared between tests, so the fixture resets the physics settings when a
 * test ends.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

using namespace engine;

namespace {

class PhysicsRigidbodyTest : public ::testing::Test {
 protected:
  // The engine member is already constructed when this body runs, so the floor is created while an
  // engine exists.
  PhysicsRigidbodyTest() {
    floor = GameObject::Create("floor")->AddComponent<BoxCollider>();
    floor->size = {10, 1, 10};
    floor->transform().SetPosition({0, -0.5f, 0});  // top at y = 0
  }
  // GravityDragAndConstraints changes the static gravity, which would otherwise carry over into
  // later tests.
  ~PhysicsRigidbodyTest() override { Physics::ResetSettings(); }
  // Advances whole frames of 1/60 s and drops any fraction: Run(0.05f) makes 3 frames, Run(2)
  // makes 120.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Tick(1.0f / 60);
  }

  Engine engine;
  BoxCollider* floor = nullptr;
};

TEST_F(PhysicsRigidbodyTest, RestingBodySleepsAndWakesWhenPushedOrItsSupportGoes) {
  auto* shelf = GameObject::Create("shelf")->AddComponent<BoxCollider>();
  shelf->size = {2, 0.2f, 2};
  shelf->transform().SetPosition({0, 2, 0});  // top at 2.1
  auto* go = GameObject::Create("food");
  go->transform().SetPosition({0, 3, 0});
  go->AddComponent<SphereCollider>()->radius = 0.2f;
  auto* body = go->AddComponent<Rigidbody>();
  Run(2);
  EXPECT_TRUE(body->IsSleeping());
  // Shelf top 2.1 plus radius 0.2.
  EXPECT_NEAR(go->transform().position().y, 2.3f, 0.02f);

  body->velocity = {0, 3, 0};  // a push wakes it: up, and back down onto the shelf
  Run(0.05f);
  EXPECT_FALSE(body->IsSleeping());
  // The body rested at 2.3 within 0.02, so passing 2.35 takes a real rise.
  EXPECT_GT(go->transform().position().y, 2.35f);
  Run(2);
  EXPECT_TRUE(body->IsSleeping());

  GameObject* copy = Instantiate(*go);  // a copy starts awake, here in the same place
  EXPECT_FALSE(copy->GetComponent<Rigidbody>()->IsSleeping());
  DestroyImmediate(copy);

  shelf->SetEnabled(false);  // the support goes: it falls to the floor
  Run(2);
  EXPECT_NEAR(go->transform().position().y, 0.2f, 0.02f);
  EXPECT_TRUE(body->IsSleeping());

  // The floor's top drops from 0 to -1, so the sphere's centre should settle at -1 + 0.2 = -0.8.
  // The body was asleep just before, so it has to notice that its support moved.
  floor->transform().SetPosition({0, -1.5f, 0});  // the support moves: it follows down
  Run(2);
  EXPECT_NEAR(go->transform().position().y, -0.8f, 0.02f);
}

TEST_F(PhysicsRigidbodyTest, FallingBoxComesToRestOnTheFloor) {
  auto* go = GameObject::Create("food");
  go->transform().SetPosition({0.3f, 3, -0.2f});
  go->AddComponent<BoxCollider>()->size = {0.5f, 0.4f, 0.5f};
  auto* body = go->AddComponent<Rigidbody>();
  body->drag = 2;
  // Twelve frames let the box pick up speed while it is still in the air.
  Run(0.2f);
  EXPECT_LT(go->transform().position().y, 3);
  EXPECT_LT(body->velocity.y, 0);
  Run(4);
  EXPECT_NEAR(go->transform().position().y, 0.2f, 0.02f);
  EXPECT_NEAR(go->transform().position().x, 0.3f, 1e-4f);
  EXPECT_TRUE(body->isResting());
  EXPECT_NEAR(body->velocity.y, 0, 1e-4f);
  Run(2);  // stays there
  EXPECT_NEAR(go->transform().position().y, 0.2f, 0.02f);
}

TEST_F(PhysicsRigidbodyTest, FastSphereDoesNotTunnelThroughAThinFloor) {
  auto* thin = GameObject::Create("shelf")->AddComponent<BoxCollider>();
  thin->size = {4, 0.02f, 4};
  thin->transform().SetPosition({0, 5, 0});
  auto* go = GameObject::Create("ball");
  go->transform().SetPosition({0, 9, 0});
  go->AddComponent<SphereCollider>()->radius = 0.25f;
  auto* body = go->AddComponent<Rigidbody>();
  // Leaving gravity aside, the centre goes 9, 7.8, 6.6, 5.4, 4.2. At 5.4 the sphere is wholly
  // above the shelf and at 4.2 wholly below it, so a check for overlap at the end of each step
  // would miss the contact.
  body->velocity = {0, -60, 0};  // 1.2 units per step
  Run(1);
  EXPECT_NEAR(go->transform().position().y, 5.01f + 0.25f, 0.02f);
}

TEST_F(PhysicsRigidbodyTest, GravityDragAndConstraints) {
  // A round value keeps the sums simple: one 0.02 s step adds -0.2 to the vertical velocity.
  Physics::gravity = {0, -10, 0};
  auto* go = GameObject::Create("free");  // no collider: moves freely
  go->transform().SetPosition({0, 100, 0});
  auto* body = go->AddComponent<Rigidbody>();
  engine.Tick(0.02f);  // Start only runs before the first update; the first step comes with it
  float v1 = body->velocity.y;
  EXPECT_NEAR(v1, -0.2f, 1e-4f);
  body->drag = 5;
  engine.Tick(0.02f);
  // Gravity is added first and drag then scales the sum: (-0.2 - 0.2) * 0.9 = -0.36. The other
  // order would give -0.38.
  EXPECT_NEAR(body->velocity.y, (v1 - 0.2f) * (1 - 5 * 0.02f), 1e-4f);

  // With gravity and drag off, x must advance by exactly 1 * 0.02, while the frozen y stays put
  // despite its velocity of 1.
  body->useGravity = false;
  body->drag = 0;
  body->velocity = {1, 1, 1};
  body->constraints = RigidbodyConstraints::FreezePositionY;
  Vector3 before = go->transform().position();
  engine.Tick(0.02f);
  Vector3 after = go->transform().position();
  EXPECT_NEAR(after.x - before.x, 0.02f, 1e-4f);
  EXPECT_NEAR(after.y, before.y, 1e-4f);
}

TEST_F(PhysicsRigidbodyTest, KinematicBodiesStayAndStopOthers) {
  auto* platform = GameObject::Create("platform");
  platform->transform().SetPosition({5, 2, 0});
  platform->AddComponent<BoxCollider>()->size = {2, 0.2f, 2};
  platform->AddComponent<Rigidbody>()->isKinematic = true;
  auto* go = GameObject::Create("food");
  go->transform().SetPosition({5, 4, 0});
  go->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
  go->AddComponent<Rigidbody>();
  Run(2);
  EXPECT_NEAR(platform->transform().position().y, 2, 1e-5f);
  // Platform top 2.1 plus half the box's height.
  EXPECT_NEAR(go->transform().position().y, 2.1f + 0.2f, 0.02f);
}

TEST_F(PhysicsRigidbodyTest, DynamicBodiesAndTriggersDoNotStopEachOther) {
  auto* trigger = GameObject::Create("zone")->AddComponent<BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {2, 0.2f, 2};
  trigger->transform().SetPosition({0, 2, 0});
  auto* lower = GameObject::Create("lower");
  lower->transform().SetPosition({0, 3, 0});
  lower->AddComponent<BoxCollider>()->size = Vector3(0.4f);
  lower->AddComponent<Rigidbody>();
  auto* upper = GameObject::Create("upper");
  upper->transform().SetPosition({0, 3.5f, 0});
  upper->AddComponent<BoxCollider>()->size = Vector3(0.4f);
  upper->AddComponent<Rigidbody>();
  Run(3);
  // Both fall through the trigger and through each other onto the floor.
  EXPECT_NEAR(lower->transform().position().y, 0.2f, 0.02f);
  // If the boxes held each other up, the upper one would rest at 0.6.
  EXPECT_NEAR(upper->transform().position().y, 0.2f, 0.02f);
}

TEST_F(PhysicsRigidbodyTest, BodyStopsAgainstAWallWhileItSlides) {
  auto* wall = GameObject::Create("wall")->AddComponent<BoxCollider>();
  wall->size = {0.2f, 2, 4};
  wall->transform().SetPosition({2, 1, 0});  // face at x = 1.9
  auto* go = GameObject::Create("food");
  go->transform().SetPosition({0, 0.2f, 0});
  go->AddComponent<BoxCollider>()->size = Vector3(0.4f);
  auto* body = go->AddComponent<Rigidbody>();
  body->velocity = {5, 0, 0};
  Run(1);
  // The wall's face at 1.9 less half the box's width gives 1.7. Unhindered, the box would cover
  // about 5 units in this second.
  EXPECT_NEAR(go->transform().position().x, 1.7f, 0.02f);
  EXPECT_NEAR(go->transform().position().y, 0.2f, 0.02f);
  EXPECT_NEAR(body->velocity.x, 0, 1e-4f);
}

}  // namespace
