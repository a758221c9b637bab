// Rays from the camera and planes, as the puzzle's pointer code uses them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/math/ray.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

// The camera sits at z = -10 without rotation and looks along +z at the origin. Engine is a
// member, so it exists before the constructor body creates the first object.
class PhysicsCameraRayTest : public ::testing::Test {
 protected:
  PhysicsCameraRayTest() {
    // The orthographic test computes pixels from this size, so its expected numbers change with
    // it.
    Screen::Set(1080, 1920, 0);
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<Camera>();
  }
  Vector2 Center() const { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }

  Engine engine;
  Camera* camera = nullptr;
};

TEST_F(PhysicsCameraRayTest, RayThroughTheScreenCentreHitsTheBoxInFront) {
  auto* box = GameObject::Create("box")->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(Center()), hit));
  EXPECT_EQ(hit.collider, box);
  // The unit box's near face is at z = -0.5, and its normal points back at the camera.
  EXPECT_NEAR(hit.point.z, -0.5f, kEps);
  EXPECT_NEAR(hit.normal.z, -1, kEps);
  // A point near the screen's edge passes beside it.
  EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({50, 50})));
}

TEST_F(PhysicsCameraRayTest, ScreenPointOfAHitLeadsBackToTheSameObject) {
  auto* go = GameObject::Create("target");
  go->transform().SetPosition({2, -3, 5});
  go->transform().SetEulerAngles({30, 20, 0});
  auto* box = go->AddComponent<BoxCollider>();
  Vector3 screen = camera->WorldToScreenPoint(go->transform().position());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y}), hit));
  EXPECT_EQ(hit.collider, box);
  // The ray aims at the box's centre, so it must meet the surface before covering the full
  // distance to it.
  EXPECT_LT(hit.distance, glm::length(go->transform().position() - camera->transform().position()));
}

TEST_F(PhysicsCameraRayTest, WorldAndScreenPointsConvertAtADepth) {
  // Looking down at the table, as the puzzle camera does.
  camera->transform().SetPosition({0, 8, -6});
  camera->transform().SetEulerAngles({50, 0, 0});
  // WorldToScreenPoint leaves the depth in z, and ScreenToWorldPoint needs it to pick one point
  // along the pixel's ray.
  for (Vector3 world : {Vector3(0, 0, 0), Vector3(1.5f, 0.2f, 1), Vector3(-2, 1, -1)}) {
    Vector3 screen = camera->WorldToScreenPoint(world);
    Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, kEps);
    EXPECT_NEAR(back.y, world.y, kEps);
    EXPECT_NEAR(back.z, world.z, kEps);
  }
  // The screen centre at depth d lies d along the camera's forward axis.
  Vector3 ahead = camera->ScreenToWorldPoint({Center().x, Center().y, 4});
  Vector3 expected = camera->transform().position() + camera->transform().forward() * 4.0f;
  EXPECT_NEAR(glm::length(ahead - expected), 0, kEps);
}

TEST_F(PhysicsCameraRayTest, CameraRayMeetsTheGroundPlane) {
  camera->transform().SetPosition({0, 8, -6});
  camera->transform().SetEulerAngles({50, 0, 0});
  // Plane takes a normal and a point on it. The target lies on y = 1, so the ray through its pixel
  // must meet the plane right there.
  Plane ground(Vector3(0, 1, 0), Vector3(0, 1, 0));  // y = 1
  Vector3 target(1, 1, 2);
  Vector3 screen = camera->WorldToScreenPoint(target);
  Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
  float enter = 0;
  ASSERT_TRUE(ground.Raycast(ray, enter));
  Vector3 p = ray.GetPoint(enter);
  EXPECT_NEAR(p.x, target.x, kEps);
  EXPECT_NEAR(p.y, target.y, kEps);
  EXPECT_NEAR(p.z, target.z, kEps);
}

TEST_F(PhysicsCameraRayTest, OrthographicRaysAreParallel) {
  camera->orthographic = true;
  camera->orthographicSize = 5;
  camera->transform().SetPosition({0, 10, 0});
  camera->transform().SetEulerAngles({90, 0, 0});  // looking straight down, screen up is +z
  auto* go = GameObject::Create("box");
  go->transform().SetPosition({1, 0, 2});
  auto* box = go->AddComponent<BoxCollider>();
  // The orthographic size of 5 is half the view's height, giving 1920 / 10 = 192 pixels per unit;
  // x = 1 lands at 732 and z = 2 at 1344.
  Vector3 screen = camera->WorldToScreenPoint({1, 0.5f, 2});
  EXPECT_NEAR(screen.x, 540 + 1 * 192, 0.5f);  // 1920 px for 10 units of height
  EXPECT_NEAR(screen.y, 960 + 2 * 192, 0.5f);
  Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
  EXPECT_NEAR(ray.direction.y, -1, kEps);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.point.x, 1, kEps);
  EXPECT_NEAR(hit.point.z, 2, kEps);
  // The ray starts on the near plane, not at the camera, so the 9.5 from y = 10 down to the box's
  // top is shortened by the near distance.
  EXPECT_NEAR(hit.distance, 9.5f - camera->nearClipPlane, kEps);
  // Depth, unlike the hit distance, counts from the camera itself: 10 - 9.5 = 0.5.
  Vector3 back = camera->ScreenToWorldPoint({screen.x, screen.y, 9.5f});
  EXPECT_NEAR(back.y, 0.5f, kEps);
}

// The distance along a unit ray is 5 - 2 = 3 from above and 2 - (-1) = 3 from below. Rays that
// lead away from the plane or run alongside it report no hit.
TEST(PhysicsPlaneRay, MeetsOnlyInFront) {
  Plane ground(Vector3(0, 1, 0), Vector3(0, 2, 0));
  float enter = 0;
  EXPECT_TRUE(ground.Raycast(Ray{{0, 5, 0}, {0, -1, 0}}, enter));
  EXPECT_NEAR(enter, 3, kEps);
  EXPECT_FALSE(ground.Raycast(Ray{{0, 5, 0}, {0, 1, 0}}, enter));  // behind the origin
  EXPECT_FALSE(ground.Raycast(Ray{{0, 5, 0}, {1, 0, 0}}, enter));  // parallel
  // From below the plane too: planes have no inside.
  EXPECT_TRUE(ground.Raycast(Ray{{0, -1, 0}, {0, 1, 0}}, enter));
  EXPECT_NEAR(enter, 3, kEps);
}

}  // namespace
