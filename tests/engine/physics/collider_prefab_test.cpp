// Colliders and bodies come from prefab templates and copies with their fields.
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh.h"

using namespace engine;

namespace {

TEST(PhysicsPrefab, CollidersReadTheirTemplateFields) {
  Engine engine;
  auto shape = std::make_shared<Mesh>();
  shape->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  shape->triangles = {0, 1, 2};
  // Registered before the template is read, since the JSON refers to the mesh by this name.
  Resources::Register<Mesh>("Test/FoodShape", shape);
  auto prefab = Prefab::FromJson(Json::parse(R"({
    "name": "Food", "transform": { "position": [0, 1, 0] },
    "components": [
      { "type": "BoxCollider", "center": [0, 0.5, 0], "size": [2, 1, 2], "isTrigger": true },
      { "type": "SphereCollider", "radius": 0.25, "enabled": false },
      { "type": "Rigidbody", "drag": 2, "isKinematic": true, "constraints": 126 },
      { "type": "MeshCollider", "sharedMesh": "Test/FoodShape" },
      { "type": "CapsuleCollider2D", "size": [1, 2], "direction": 1 },
      { "type": "PolygonCollider2D", "points": [[0,0],[1,0],[0,1]], "offset": [1, 1] },
      { "type": "Rigidbody2D", "bodyType": 1, "gravityScale": 0 }
    ] })"),
                                 "test food");
  GameObject* food = prefab->Instantiate();
  auto* box = food->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  // Position 1 plus centre 0.5 plus half the height of 1 gives 2.
  EXPECT_FLOAT_EQ(box->bounds().max().y, 2);
  EXPECT_FALSE(food->GetComponent<SphereCollider>()->enabled());
  auto* body = food->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(body->drag, 2);
  EXPECT_TRUE(body->isKinematic);
  // The collider shares the registered Mesh object; it does not get a copy.
  EXPECT_EQ(food->GetComponent<MeshCollider>()->sharedMesh, shape);
  // The template gives enum values as numbers: direction 1 is Horizontal here, and bodyType 1
  // below makes the body kinematic.
  EXPECT_EQ(food->GetComponent<CapsuleCollider2D>()->direction, CapsuleDirection2D::Horizontal);
  EXPECT_EQ(food->GetComponent<PolygonCollider2D>()->offset, Vector2(1, 1));
  EXPECT_TRUE(food->GetComponent<Rigidbody2D>()->isKinematic());

  // A copy keeps the fields and is a collider of its own, created after the original.
  GameObject* copy = Instantiate(*food);
  copy->SetName("copy");
  // The ray lands exactly on the triangle's slanted edge, where x + z = 1, and an edge counts as a
  // hit. The disabled sphere and the 2D colliders take no part, which leaves two hits per object.
  auto hits = Physics::RaycastAll(Ray{{0.5f, 10, 0.5f}, {0, -1, 0}});
  ASSERT_EQ(hits.size(), 4u);  // box and mesh of each
  // Food and its copy occupy the same place, so distance cannot tell them apart; hits come in
  // creation order, which puts the copy's last.
  EXPECT_EQ(hits[0].collider->name(), "Food");
  EXPECT_EQ(hits[3].collider->name(), "copy");
  EXPECT_TRUE(copy->GetComponent<BoxCollider>()->isTrigger);
  // The registry is reached through static calls; clearing it keeps Test/FoodShape away from later
  // tests.
  Resources::Clear();
}

}  // namespace
