/*
 * Casts rays at 3D colliders built in code and checks the hits against positions worked out by
 * hand. The tests place named objects in a live engine and query them at once, with no step in
 * between, through the scene-wide Physics calls or a single collider's own Raycast. A query for
 * all hits returns them in creation order, while the single-hit call picks the nearest, and many
 * tests rely on one or the other. The last tests change a scene between two queries, or replace
 * the engine, to show that nothing kept from an earlier query leaks into the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/math/euler.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-4f;

class PhysicsRaycastTest : public ::testing::Test {
 protected:
  // queriesHitTriggers is static and would carry over to the next test.
  void TearDown() override { Physics::ResetSettings(); }

  BoxCollider* Box(const char* name, const Vector3& position, const Vector3& size = Vector3(1)) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  static Ray Down(float x, float z, float y = 10) { return Ray{{x, y, z}, {0, -1, 0}}; }

  Engine engine;
};

// Keeps the order of the hits, so a comparison checks order as well as content.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.collider->name());
  return out;
}

TEST_F(PhysicsRaycastTest, AllHitsComeInCreationOrderAndSingleHitIsNearest) {
  // Created far, near, middle along a ray going down.
  Box("far", {0, 0, 0});
  Box("near", {0, 6, 0});
  Box("middle", {0, 3, 0});
  // The ray meets near, middle, far; the list follows creation instead, so a caller wanting the
  // closest must use Raycast or sort.
  auto hits = Physics::RaycastAll(Down(0, 0));
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"far", "near", "middle"}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Down(0, 0), hit));
  EXPECT_EQ(hit.collider->name(), "near");
  EXPECT_NEAR(hit.distance, 3.5f, kEps);
  EXPECT_NEAR(hit.point.y, 6.5f, kEps);
  EXPECT_NEAR(hit.normal.y, 1.0f, kEps);
  EXPECT_EQ(hit.transform, &hit.collider->transform());
}

TEST_F(PhysicsRaycastTest, CopiesCountAsCreatedWhenCopied) {
  BoxCollider* original = Box("original", {0, 0, 0});
  Box("second", {0, 3, 0});
  // The copy takes its place in the order when Instantiate runs, so it comes last although the ray
  // meets it first.
  GameObject* copy = Instantiate(original->gameObject());
  copy->SetName("copy");
  copy->transform().SetPosition({0, 6, 0});
  EXPECT_EQ(Names(Physics::RaycastAll(Down(0, 0))), (std::vector<std::string>{"original", "second", "copy"}));
}

TEST_F(PhysicsRaycastTest, MaxDistanceAndMisses) {
  Box("a", {0, 0, 0});
  EXPECT_FALSE(Physics::Raycast(Down(0, 0), 9.4f));
  // The limit is inclusive: the top face lies exactly 9.5 below the start.
  EXPECT_TRUE(Physics::Raycast(Down(0, 0), 9.5f));
  EXPECT_FALSE(Physics::Raycast(Down(0.6f, 0)));
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 10, 0}, {0, 1, 0}}));  // pointing away
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, -1, 0}}));  // starts inside
}

TEST_F(PhysicsRaycastTest, LayerMasksSelectColliders) {
  // The game names these layers too; give them back as they were.
  const std::string before8 = LayerMask::LayerToName(8), before9 = LayerMask::LayerToName(9);
  LayerMask::Define(8, "Dish");
  LayerMask::Define(9, "CheckPoint");
  Box("default", {0, 0, 0});
  Box("dish", {0, 2, 0})->gameObject().SetLayer(LayerMask::NameToLayer("Dish"));
  Box("cell", {0, 4, 0})->gameObject().SetLayer(LayerMask::NameToLayer("CheckPoint"));
  Box("ignored", {0, 6, 0})->gameObject().SetLayer(Physics::IgnoreRaycastLayer);

  struct Case {
    int mask;
    std::vector<std::string> expected;
  };
  // The four boxes share one ray, so a case's expected names follow from its mask alone, in
  // creation order. DefaultRaycastLayers leaves out the ignore layer; AllLayers takes it in.
  std::vector<Case> cases = {
      {Physics::DefaultRaycastLayers, {"default", "dish", "cell"}},
      {Physics::AllLayers, {"default", "dish", "cell", "ignored"}},
      {LayerMask::GetMask({"Dish"}), {"dish"}},
      {LayerMask::GetMask({"Default", "CheckPoint"}), {"default", "cell"}},
      {LayerMask::Of(LayerMask::NameToLayer("CheckPoint")), {"cell"}},
      {LayerMask::Of(-1), {}},  // an unknown layer's number selects nothing
      {LayerMask::Of(32), {}},
      {0, {}},
  };
  for (auto& c : cases)
    EXPECT_EQ(Names(Physics::RaycastAll(Down(0, 0), Physics::Infinity, c.mask)), c.expected);
  LayerMask::Define(8, before8);
  LayerMask::Define(9, before9);
}

TEST_F(PhysicsRaycastTest, InactiveObjectsAndDisabledCollidersTakeNoHits) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->transform());
  child->AddComponent<BoxCollider>();
  BoxCollider* disabled = Box("disabled", {0, 2, 0});
  disabled->SetEnabled(false);
  BoxCollider* live = Box("live", {0, 4, 0});
  parent->SetActive(false);
  EXPECT_EQ(Names(Physics::RaycastAll(Down(0, 0))), (std::vector<std::string>{"live"}));
  parent->SetActive(true);
  disabled->SetEnabled(true);
  live->gameObject().SetActive(false);
  // Being switched off and on again does not cost an object its place: child and disabled stay in
  // creation order.
  EXPECT_EQ(Names(Physics::RaycastAll(Down(0, 0))), (std::vector<std::string>{"child", "disabled"}));
  DestroyImmediate(&disabled->gameObject());
  EXPECT_EQ(Names(Physics::RaycastAll(Down(0, 0))), (std::vector<std::string>{"child"}));
}

TEST_F(PhysicsRaycastTest, TriggersTakeHitsUnlessQueriesSkipThem) {
  Box("trigger", {0, 0, 0})->isTrigger = true;
  EXPECT_TRUE(Physics::Raycast(Down(0, 0)));
  Physics::queriesHitTriggers = false;
  EXPECT_FALSE(Physics::Raycast(Down(0, 0)));
}

TEST_F(PhysicsRaycastTest, RotatedAndScaledBoxes) {
  // A box turned 45 degrees about y: its corner reaches out to x = sqrt(0.5).
  BoxCollider* turned = Box("turned", {0, 0, 0});
  turned->transform().SetEulerAngles({0, 45, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{5, 0, 0}, {-1, 0, 0}}, hit));
  // The ray runs into the upright edge, where either face may be reported; both have x and z parts
  // of size sqrt(0.5), hence the abs.
  EXPECT_NEAR(hit.point.x, std::sqrt(0.5f), kEps);
  EXPECT_NEAR(std::abs(hit.normal.x), std::sqrt(0.5f), kEps);
  EXPECT_NEAR(std::abs(hit.normal.z), std::sqrt(0.5f), kEps);

  // A parent's scale and the collider's centre and size combine.
  auto* parent = GameObject::Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 3, 1});
  auto* child = GameObject::Create("scaled", &parent->transform());
  auto* box = child->AddComponent<BoxCollider>();
  // The parent's scale takes the centre to y = 3 and the size to 2 x 6, giving 10 +- 1 in x and 3
  // +- 3 in y.
  box->center = {0, 1, 0};
  box->size = {1, 2, 1};
  // World: x in [9, 11], y in [0, 6].
  ASSERT_TRUE(Physics::Raycast(Down(10, 0), hit));
  EXPECT_NEAR(hit.point.y, 6, kEps);
  EXPECT_NEAR(hit.distance, 4, kEps);
  EXPECT_TRUE(Physics::Raycast(Down(10.9f, 0)));
  EXPECT_FALSE(Physics::Raycast(Down(11.1f, 0)));
  ASSERT_TRUE(Physics::Raycast(Ray{{20, 1, 0}, {-1, 0, 0}}, hit));
  EXPECT_NEAR(hit.point.x, 11, kEps);
  EXPECT_NEAR(hit.normal.x, 1, kEps);
}

// The broad phase only skips what the exact test would miss: rays from every side towards the
// corners of turned, stretched and parented boxes hit just inside them; a ray leaving from
// just outside a corner misses.
TEST_F(PhysicsRaycastTest, RaysTowardsTheCornersOfTurnedStretchedBoxesHitJustInside) {
  struct Case {
    Vector3 scale, euler, parentScale, center, size;
  };
  // The last case multiplies a scale of 0.01 by a size of 100 to get a box one unit wide, so a
  // bound taken from only one of them would be far off.
  const Case cases[] = {
      {{1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
      {{6, 0.2f, 1}, {0, 35, 0}, {1, 1, 1}, {0.3f, 0, 0}, {1, 1, 1}},
      {{1, 1, 1}, {20, 40, 60}, {3, 0.5f, 2}, {0, 0.4f, 0}, {2, 0.1f, 4}},
      {{0.01f, 1, 1}, {90, 0, 0}, {1, 1, 1}, {0, 0, 0}, {100, 1, 1}},
  };
  for (const Case& c : cases) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetLocalScale(c.parentScale);
    parent->transform().SetLocalEulerAngles({0, 0, 30});
    auto* go = GameObject::Create("box", &parent->transform());
    go->transform().SetLocalPosition({1, 2, 3});
    go->transform().SetLocalEulerAngles(c.euler);
    go->transform().SetLocalScale(c.scale);
    auto* box = go->AddComponent<BoxCollider>();
    box->center = c.center;
    box->size = c.size;
    const Transform& t = go->transform();
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the index picks one side: corner 5 is 101 in binary, so the signs are 1, -1,
      // 1.
      const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
      const Vector3 local = box->center + sign * box->size * 0.5f;
      // 2 percent short of the corner, measured from the box's centre and then taken to world
      // space, so the point stays inside whatever the turn and scale.
      const Vector3 inside = t.TransformPoint(box->center + (local - box->center) * 0.98f);
      for (const Vector3& from : {Vector3(50, 3, 1), Vector3(-4, 60, -7), Vector3(2, -1, -80)}) {
        RaycastHit hit;
        EXPECT_TRUE(box->Raycast(Ray{from, inside - from}, hit, Physics::Infinity)) << "corner " << corner;
      }
      // Leaving from just outside the corner, straight away from the box.
      const Vector3 outside = t.TransformPoint(box->center + (local - box->center) * 1.02f);
      RaycastHit hit;
      // The ray runs on along the line from the centre, and a box is convex, so it cannot meet the
      // box again.
      EXPECT_FALSE(
          box->Raycast(Ray{outside, outside - t.TransformPoint(box->center)}, hit, Physics::Infinity));
    }
    DestroyImmediate(parent);
  }
}

TEST_F(PhysicsRaycastTest, NonUnitDirectionsGiveWorldDistances) {
  Box("a", {0, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 10, 0}, {0, -4, 0}}, hit));
  // The direction is 4 long, yet the distance is in world units: 9.5, not 9.5 / 4.
  EXPECT_NEAR(hit.distance, 9.5f, kEps);
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 10, 0}, {0, 0, 0}}));
}

TEST_F(PhysicsRaycastTest, SpheresKeepTheirShapeUnderScale) {
  auto* go = GameObject::Create("ball");
  go->transform().SetPosition({0, 1, 0});
  go->transform().SetLocalScale({1, 3, 2});
  auto* sphere = go->AddComponent<SphereCollider>();
  sphere->radius = 0.5f;
  // The largest scale factor sets the radius on all axes, 0.5 * 3 = 1.5, so the ball reaches 1.5
  // in x although x is scaled by 1.
  EXPECT_NEAR(sphere->worldRadius(), 1.5f, kEps);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{-10, 1, 0}, {1, 0, 0}}, hit));
  EXPECT_NEAR(hit.point.x, -1.5f, kEps);
  EXPECT_NEAR(hit.normal.x, -1, kEps);
  EXPECT_TRUE(Physics::Raycast(Down(1.4f, 0)));
  EXPECT_FALSE(Physics::Raycast(Down(1.6f, 0)));
  EXPECT_EQ(sphere->bounds(), Bounds({0, 1, 0}, Vector3(3)));
}

TEST_F(PhysicsRaycastTest, CapsulesHitOnTheSideAndTheEnds) {
  auto* go = GameObject::Create("capsule");
  auto* capsule = go->AddComponent<CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 3;
  // The height counts the rounded ends: their centres sit at x = +-1, with a straight part between
  // them.
  capsule->direction = CapsuleCollider::XAxis;  // ends at x = +-1.5
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{10, 0, 0}, {-1, 0, 0}}, hit));
  EXPECT_NEAR(hit.point.x, 1.5f, kEps);
  ASSERT_TRUE(Physics::Raycast(Down(0.7f, 0), hit));  // the side
  EXPECT_NEAR(hit.point.y, 0.5f, kEps);
  EXPECT_NEAR(hit.normal.y, 1, kEps);
  ASSERT_TRUE(Physics::Raycast(Down(1.4f, 0), hit));  // the rounded end
  // 0.4 beyond the end's centre: sqrt(0.25 - 0.16) = 0.3.
  EXPECT_NEAR(hit.point.y, std::sqrt(0.25f - 0.4f * 0.4f), kEps);
  // 0.45 out both ways is about 0.64 from the end's centre, past the radius of 0.5.
  EXPECT_FALSE(Physics::Raycast(Down(1.45f, 0.45f)));  // the corner a box would have
  Bounds b = capsule->bounds();
  EXPECT_NEAR(b.size().x, 3, kEps);
  EXPECT_NEAR(b.size().y, 1, kEps);

  // Turned upright by its object and scaled: the length follows the y scale.
  go->transform().SetEulerAngles({0, 0, 90});
  // The long axis is local x, so the factor 2 takes the half length from 1.5 to 3; the turn then
  // points it up.
  go->transform().SetLocalScale({2, 1, 1});
  ASSERT_TRUE(Physics::Raycast(Down(0, 0), hit));
  EXPECT_NEAR(hit.point.y, 3, kEps);
}

TEST_F(PhysicsRaycastTest, ShortCapsuleIsASphere) {
  auto* capsule = GameObject::Create("c")->AddComponent<CapsuleCollider>();
  capsule->radius = 1;
  // Less than twice the radius, so there is no straight part and the radius rules: the top is at
  // 1, not 0.5.
  capsule->height = 1;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Down(0, 0), hit));
  EXPECT_NEAR(hit.point.y, 1, kEps);
}

TEST_F(PhysicsRaycastTest, MeshCollidersHitEitherFaceOfTheirTriangles) {
  auto* go = GameObject::Create("ramp");
  go->transform().SetPosition({0, 1, 0});
  go->transform().SetLocalScale({2, 2, 2});
  auto* mesh = go->AddComponent<MeshCollider>();
  // One quad in the local x-z plane at y = 0, and a bad triangle that must be skipped.
  mesh->sharedMesh = std::make_shared<Mesh>();
  mesh->sharedMesh->vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
  // Three indices a triangle. The last triangle names vertex 7 of a mesh that has four, and must
  // not spoil the hits on the others.
  mesh->sharedMesh->triangles = {0, 1, 2, 0, 2, 3, 0, 7, 1};
  RaycastHit hit;
  // Scaled by 2 and lifted by 1, the quad spans -1 to 1 in x and z at y = 1.
  ASSERT_TRUE(Physics::Raycast(Down(0.9f, 0.9f), hit));
  EXPECT_NEAR(hit.point.y, 1, kEps);
  EXPECT_NEAR(hit.normal.y, 1, kEps);
  ASSERT_TRUE(Physics::Raycast(Ray{{0, -5, 0}, {0, 1, 0}}, hit));
  // The normal is turned towards the side the ray comes from, so from below it points down.
  EXPECT_NEAR(hit.normal.y, -1, kEps);
  EXPECT_FALSE(Physics::Raycast(Down(1.1f, 0)));
  Bounds b = mesh->bounds();
  EXPECT_NEAR(b.min().x, -1, kEps);
  EXPECT_NEAR(b.max().z, 1, kEps);
  EXPECT_NEAR(b.size().y, 0, kEps);
}

TEST_F(PhysicsRaycastTest, MeshColliderWithoutAMeshTakesTheMeshFilters) {
  auto* go = GameObject::Create("ball");
  go->transform().SetPosition({3, 0, 0});
  go->transform().SetEulerAngles({0, 30, 0});
  go->AddComponent<MeshFilter>()->mesh = Mesh::Sphere(1, 48, 32);
  auto* collider = go->AddComponent<MeshCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Down(3, 0), hit));
  EXPECT_EQ(hit.collider, collider);
  // The flat facets lie slightly within the true sphere, hence the wider margins here and below.
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hit));
  EXPECT_NEAR(hit.point.x, 2, 0.01f);
  EXPECT_LT(hit.normal.x, -0.99f);
  // The filter's mesh is looked up for the query rather than kept from the earlier ones, so
  // clearing it leaves nothing to hit.
  go->GetComponent<MeshFilter>()->mesh = nullptr;
  EXPECT_FALSE(Physics::Raycast(Down(3, 0)));
}

TEST_F(PhysicsRaycastTest, CompoundShapeReportsEachColliderAndItsBody) {
  // A box with a floor and a wall, as one body: each collider is its own hit.
  auto* root = GameObject::Create("box");
  auto* floor = root->AddComponent<BoxCollider>();
  floor->size = {2, 0.2f, 2};
  auto* wall = root->AddComponent<BoxCollider>();
  wall->center = {0.9f, 0.5f, 0};
  wall->size = {0.2f, 1, 2};
  auto* part = GameObject::Create("part", &root->transform());
  part->transform().SetLocalPosition({-0.5f, 0.3f, 0});
  part->AddComponent<SphereCollider>()->radius = 0.2f;
  auto* body = root->AddComponent<Rigidbody>();
  body->isKinematic = true;

  auto hits = Physics::RaycastAll(Down(0.9f, 0));
  ASSERT_EQ(hits.size(), 2u);
  // The floor comes first as the earlier component, though the wall's top is nearer.
  EXPECT_EQ(hits[0].collider, floor);
  EXPECT_EQ(hits[1].collider, wall);
  EXPECT_NEAR(hits[1].point.y, 1, kEps);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Down(-0.5f, 0), hit));
  EXPECT_EQ(hit.collider->name(), "part");
  // The sphere sits on a child without a body, so the hit names the body found on its parent.
  EXPECT_EQ(hit.rigidbody, body);
  EXPECT_EQ(hit.transform, &root->transform());  // a body's hits name the body
}

TEST_F(PhysicsRaycastTest, DownwardRaysFromAPoint) {
  Box("below", {1, 0, 1});
  Box("above", {1, 5, 1});
  auto hits = Physics::RaycastAllDown({1, 2, 1});
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"below"}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::RaycastDown({1, 2, 1}, hit, 2));
  // From y = 2 to the top at 0.5 is 1.5: within the limit of 2, beyond the limit of 1.
  EXPECT_NEAR(hit.distance, 1.5f, kEps);
  EXPECT_FALSE(Physics::RaycastDown({1, 2, 1}, hit, 1));
}

TEST_F(PhysicsRaycastTest, ColliderRaycastIgnoresLayers) {
  BoxCollider* box = Box("a", {0, 0, 0});
  box->gameObject().SetLayer(Physics::IgnoreRaycastLayer);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Down(0, 0)));
  // The mask belongs to the scene-wide query; a collider asked directly does not look at its
  // layer. The distance limit still holds: 9.5 is beyond 5.
  EXPECT_TRUE(box->Raycast(Down(0, 0), hit, 100));
  EXPECT_FALSE(box->Raycast(Down(0, 0), hit, 5));
}

}  // namespace

// Ray queries keep the colliders a mask lets through, and each box its bounding sphere, between
// queries: every change those depend on must reach the very next query.
struct QueryChange {
  const char* name;
  // hit starts under the ray, beside stands 3 to the side and holder is an empty object at the
  // origin.
  std::function<void(BoxCollider& hit, BoxCollider& beside, GameObject& holder)> apply;
  std::vector<std::string> hitsAfter;
};

TEST_F(PhysicsRaycastTest, TheNextQuerySeesEachChange) {
  const std::vector<QueryChange> changes = {
      {"moved into the ray",
       [](BoxCollider&, BoxCollider& b, GameObject&) {
         b.transform().SetPosition({0, 3, 0});
       },
       {"hit", "beside"}},
      {"parent moved away",
       [](BoxCollider& h, BoxCollider&, GameObject& holder) {
         h.transform().SetParent(&holder.transform());
         // Only the parent moves here, so the child's world place changes without a call on the
         // child.
         holder.transform().SetPosition({5, 0, 0});
       },
       {}},
      {"grown into the ray",
       [](BoxCollider&, BoxCollider& b, GameObject&) {
         // Centred at x = 3, a width of 7 spans -0.5 to 6.5 and so covers the ray at 0.
         b.size = {7, 1, 1};
       },
       {"hit", "beside"}},
      {"centre moved off the ray",
       [](BoxCollider& h, BoxCollider&, GameObject&) {
         h.center = {2, 0, 0};
       },
       {}},
      {"scaled into the ray",
       [](BoxCollider&, BoxCollider& b, GameObject&) {
         b.transform().SetLocalScale({7, 1, 1});
       },
       {"hit", "beside"}},
      {"other layer",
       [](BoxCollider& h, BoxCollider&, GameObject&) {
         h.gameObject().SetLayer(Physics::IgnoreRaycastLayer);
       },
       {}},
      {"deactivated", [](BoxCollider& h, BoxCollider&, GameObject&) { h.gameObject().SetActive(false); }, {}},
      {"disabled", [](BoxCollider& h, BoxCollider&, GameObject&) { h.SetEnabled(false); }, {}},
      {"destroyed", [](BoxCollider& h, BoxCollider&, GameObject&) { DestroyImmediate(&h.gameObject()); }, {}},
      {"new collider",
       [](BoxCollider&, BoxCollider&, GameObject& holder) { holder.AddComponent<BoxCollider>(); },
       {"hit", "holder"}},
      {"trigger skipped",
       [](BoxCollider& h, BoxCollider&, GameObject&) {
         h.isTrigger = true;
         Physics::queriesHitTriggers = false;
       },
       {}},
  };
  for (const QueryChange& change : changes) {
    SCOPED_TRACE(change.name);
    BoxCollider* hit = Box("hit", {0, 0, 0});
    BoxCollider* beside = Box("beside", {3, 0, 0});
    GameObject* holder = GameObject::Create("holder");
    // Turns false once the collider is destroyed, whether by the change or along with holder as
    // its parent, so the cleanup does not destroy it twice.
    const Ref<BoxCollider> kept(hit);
    // This first query is needed: it fills what the queries keep, which the change must then make
    // stale.
    ASSERT_EQ(Names(Physics::RaycastAll(Down(0, 0))), (std::vector<std::string>{"hit"}));
    change.apply(*hit, *beside, *holder);
    EXPECT_EQ(Names(Physics::RaycastAll(Down(0, 0))), change.hitsAfter);
    for (GameObject* o : {holder, &beside->gameObject()}) DestroyImmediate(o);
    if (kept) DestroyImmediate(&kept->gameObject());
    // Undoes the skipped triggers setting before the next case.
    Physics::ResetSettings();
  }
}

TEST(PhysicsRaycastEnginesTest, ANewEngineFindsNoneOfTheLastOnesColliders) {
  const Ray down{{0, 10, 0}, {0, -1, 0}};
  {
    // The scope ends the first engine before the second begins. The query inside it makes sure
    // that there is something kept to forget.
    Engine first;
    GameObject::Create("box")->AddComponent<BoxCollider>();
    ASSERT_EQ(Physics::RaycastAll(down).size(), 1u);
  }
  Engine second;
  EXPECT_TRUE(Physics::RaycastAll(down).empty());
}
