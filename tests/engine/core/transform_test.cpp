// Transforms: Euler convention and read-back, world/local poses, hierarchy operations.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/math/euler.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(EulerTest, AppliesZThenXThenY) {
  // Rolling first then yawing differs from the opposite order; pin the order down.
  Quaternion q = EulerToQuaternion({0, 90, 90});
  // z: right -> up; then y: up stays up.
  ExpectNear(q * Vector3(1, 0, 0), {0, 1, 0});
  // Forward: z leaves it, y turns it to the right.
  ExpectNear(q * Vector3(0, 0, 1), {1, 0, 0});
  // Positive x pitches forward down.
  ExpectNear(EulerToQuaternion({90, 0, 0}) * Vector3(0, 0, 1), {0, -1, 0});
}

// Converts angles to a quaternion and back, and expects the equivalent angle in [0, 360): -10
// reads back as 350, 720 as 0.
TEST(EulerTest, ReadBackIsInZeroTo360) {
  struct Case {
    Vector3 in, out;
  };
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},    {{0, -90, 0}, {0, 270, 0}},
      {{0, 0, 720}, {0, 0, 0}},     {{0, 370, -30}, {0, 10, 330}}, {{45, 180, 0}, {45, 180, 0}},
  };
  for (const auto& c : cases) {
    Vector3 got = QuaternionToEuler(EulerToQuaternion(c.in));
    ExpectNear(got, c.out, 1e-3f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(got[i], 0.0f);
      EXPECT_LT(got[i], 360.0f);
    }
  }
}

// At a pitch of 90 the y and z turns share an axis, so many angle triples describe the same
// rotation. The test therefore compares rotated vectors, not angles; where x and z land fixes the
// whole rotation.
TEST(EulerTest, LookingStraightDownStillRoundTripsTheRotation) {
  Quaternion q = EulerToQuaternion({90, 30, 0});
  Quaternion back = EulerToQuaternion(QuaternionToEuler(q));
  ExpectNear(back * Vector3(1, 0, 0), q * Vector3(1, 0, 0));
  ExpectNear(back * Vector3(0, 0, 1), q * Vector3(0, 0, 1));
}

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
  auto* parent = GameObject::Create("p");
  parent->transform().SetLocalPosition({1, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  auto* child = GameObject::Create("c", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 1});
  // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then
  // moved by the parent's (1, 0, 0).
  ExpectNear(child->transform().position(), {3, 0, 0});
  ExpectNear(child->transform().eulerAngles(), {0, 90, 0});
  ExpectNear(child->transform().lossyScale(), {2, 2, 2});
  ExpectNear(parent->transform().InverseTransformPoint({3, 0, 0}), {0, 0, 1});
  // A world position is taken back through the parent: (1, 4, 0) less (1, 0, 0) is (0, 4, 0),
  // which the yaw leaves alone and the scale halves.
  child->transform().SetPosition({1, 4, 0});
  ExpectNear(child->transform().localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
  auto* a = GameObject::Create("a");
  a->transform().SetPosition({5, 0, 0});
  auto* b = GameObject::Create("b");
  b->transform().SetPosition({1, 1, 1});
  // With true the world pose holds and the local one is recomputed, 1 - 5 = -4 on x. With false,
  // below, the local pose holds and the object moves to 5 + 1 = 6.
  b->transform().SetParent(&a->transform(), true);
  ExpectNear(b->transform().position(), {1, 1, 1});
  ExpectNear(b->transform().localPosition(), {-4, 1, 1});
  auto* c = GameObject::Create("c");
  c->transform().SetLocalPosition({1, 1, 1});
  c->transform().SetParent(&a->transform(), false);
  ExpectNear(c->transform().position(), {6, 1, 1});
}

TEST_F(TransformTest, ChildrenKeepOrderAndSiblingIndexMovesThem) {
  auto* root = GameObject::Create("root");
  for (const char* n : {"x", "y", "z"}) GameObject::Create(n, &root->transform());
  Transform& r = root->transform();
  r.GetChild(2)->SetAsFirstSibling();
  EXPECT_EQ(r.GetChild(0)->name(), "z");
  EXPECT_EQ(r.GetChild(1)->name(), "x");
  // An index past the end is clamped to the last place, so the order x, y, z is restored.
  // GetChild, in contrast, throws for an index out of range.
  r.GetChild(0)->SetSiblingIndex(99);
  EXPECT_EQ(r.GetChild(2)->name(), "z");
  EXPECT_EQ(r.GetChild(2)->GetSiblingIndex(), 2);
  EXPECT_THROW(r.GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, FindByPathWalksNamesIncludingBlanks) {
  auto* root = GameObject::Create("UIShop");
  auto* bg = GameObject::Create("BG", &root->transform());
  auto* sv = GameObject::Create("Scroll View", &bg->transform());
  GameObject::Create("Viewport", &sv->transform());
  // Find starts at the children of its transform, so the path leaves out UIShop; the engine's
  // FindByPath starts at the roots and needs it.
  EXPECT_EQ(root->transform().Find("BG/Scroll View/Viewport")->name(), "Viewport");
  EXPECT_EQ(root->transform().Find("BG/Missing"), nullptr);
  EXPECT_EQ(engine.FindByPath("UIShop/BG/Scroll View")->name(), "Scroll View");
  EXPECT_EQ(sv->transform().HierarchyPath(), "UIShop/BG/Scroll View");
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivatesInHierarchy) {
  auto* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  auto* obj = GameObject::Create("obj");
  obj->transform().SetParent(&hidden->transform());
  // obj's own active flag was never changed: the state also depends on its ancestors, so leaving
  // the hidden parent brings it back.
  EXPECT_FALSE(obj->activeInHierarchy());
  obj->transform().SetParent(nullptr);
  EXPECT_TRUE(obj->activeInHierarchy());
  // An object cannot become its own descendant's child.
  auto* kid = GameObject::Create("kid", &obj->transform());
  // The request would close a loop, so it is ignored and obj stays a root.
  obj->transform().SetParent(&kid->transform());
  EXPECT_EQ(obj->transform().parent(), nullptr);
}

}  // namespace
