/*
 * Checks box arithmetic on its own, then the world boxes that colliders derive from their
 * transforms. Bounds takes a centre and a full size but stores half sizes as extents, so min and
 * max are the centre less and plus the extents. The collider test creates game objects and so
 * makes an Engine first.
 */
#include "engine/math/bounds.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-4f;

void ExpectVec(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
  EXPECT_NEAR(actual.z, expected.z, kEps);
}

TEST(PhysicsBounds, SizeMinMaxAndContains) {
  Bounds b({1, 2, 3}, {2, 4, 6});
  ExpectVec(b.extents, {1, 2, 3});
  ExpectVec(b.min(), {0, 0, 0});
  ExpectVec(b.max(), {2, 4, 6});
  EXPECT_TRUE(b.Contains({2, 4, 6}));  // the surface counts
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  EXPECT_FALSE(b.Contains({2.01f, 1, 1}));
  b.SetMinMax({-1, -1, -1}, {1, 3, 1});
  ExpectVec(b.center, {0, 1, 0});
  ExpectVec(b.size(), {2, 4, 2});
}

TEST(PhysicsBounds, IntersectsAndEncapsulate) {
  Bounds a({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(a.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
  EXPECT_FALSE(a.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
  EXPECT_FALSE(a.Intersects(Bounds({0, 0, 3}, {2, 2, 2})));
  a.Encapsulate(Vector3(3, 0, 0));
  ExpectVec(a.min(), {-1, -1, -1});
  ExpectVec(a.max(), {3, 1, 1});
  // The added box spans y from -5.5 to -4.5 and lies within the old x and z ranges, so just the
  // lower y limit moves.
  a.Encapsulate(Bounds({0, -5, 0}, {1, 1, 1}));
  ExpectVec(a.min(), {-1, -5.5f, -1});
  ExpectVec(a.ClosestPoint({10, 0, 0}), {3, 0, 0});
}

TEST(PhysicsBounds, IntersectRay) {
  Bounds b({0, 0, 0}, {2, 2, 2});
  float d = -1;
  ASSERT_TRUE(b.IntersectRay(Ray{{0, 5, 0}, {0, -1, 0}}, d));
  EXPECT_NEAR(d, 4, kEps);
  // From inside, the ray counts as a hit at distance 0 rather than at the far face.
  ASSERT_TRUE(b.IntersectRay(Ray{{0, 0, 0}, {0, -1, 0}}, d));
  EXPECT_NEAR(d, 0, kEps);
  EXPECT_FALSE(b.IntersectRay(Ray{{0, 5, 0}, {0, 1, 0}}, d));
  EXPECT_FALSE(b.IntersectRay(Ray{{2, 5, 0}, {0, -1, 0}}, d));
}

TEST(PhysicsBounds, RotatedCollidersHaveEnclosingWorldBounds) {
  Engine engine;
  auto* go = GameObject::Create("box");
  go->transform().SetPosition({5, 0, 0});
  auto* box = go->AddComponent<BoxCollider>();
  box->size = {2, 1, 1};
  box->center = {1, 0, 0};
  go->transform().SetEulerAngles({0, 90, 0});  // local +x turns to world -z
  // The collider's centre (1, 0, 0) turns to (0, 0, -1) before the position is added, and its
  // length of 2 moves from x to z.
  Bounds b = box->bounds();
  ExpectVec(b.center, {5, 0, -1});
  ExpectVec(b.size(), {1, 1, 2});
  go->transform().SetEulerAngles({0, 45, 0});
  b = box->bounds();
  // At 45 degrees both sides add their length times sqrt(0.5) to the span on x and z, about 2.12
  // in all.
  float diagonal = 3 * std::sqrt(0.5f);  // (2 + 1) / sqrt(2)
  EXPECT_NEAR(b.size().x, diagonal, kEps);
  EXPECT_NEAR(b.size().z, diagonal, kEps);
  EXPECT_NEAR(b.size().y, 1, kEps);

  auto* capsule = GameObject::Create("capsule")->AddComponent<CapsuleCollider>();
  capsule->transform().SetEulerAngles({0, 0, 90});  // upright capsule lies along x
  Bounds c = capsule->bounds();
  ExpectVec(c.size(), {2, 1, 1});
}

}  // namespace
