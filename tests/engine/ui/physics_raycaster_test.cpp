// Pointer events reach 3D objects with colliders through the main camera.
#include "engine/ui/physics_raycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// Lets PointerLog components reach the list of the running test. The fixture's constructor sets it
// before any of them exists.
std::vector<std::string>* g_events = nullptr;

// Records the pointer events its object receives, in order, as the object's name plus the kind of
// event, such as "near.down".
struct PointerLog : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  void OnPointerDown(PointerEventData& e) override {
    g_events->push_back(name() + ".down");
    pressWorld = e.pointerPressRaycast.worldPosition;
  }
  void OnPointerUp(PointerEventData&) override { g_events->push_back(name() + ".up"); }
  void OnPointerClick(PointerEventData&) override { g_events->push_back(name() + ".click"); }
  // Starts at a point none of the tests expect, so a press that never arrived cannot pass for a
  // hit.
  Vector3 pressWorld{-1, -1, -1};
};

// The member order matters: engine is built before the constructor body creates objects, and
// events outlives engine because members are destroyed in reverse.
class PhysicsRaycasterTest : public ::testing::Test {
 protected:
  PhysicsRaycasterTest() {
    g_events = &events;
    Screen::Set(1080, 1920, 0);
    EventSystem::EnsureInstalled();
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<Camera>();
  }
  PointerLog* Cube(const char* name, const Vector3& at) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<BoxCollider>();
    return go->AddComponent<PointerLog>();
  }
  // The tick between press and release lets the engine handle them in separate frames.
  void Tap(const Vector2& p) {
    Input::SimulatePointerDown(p);
    engine.Tick(1.0f / 60);
    Input::SimulatePointerUp(p);
    engine.Tick(1.0f / 60);
  }
  // The middle of the 1080 x 1920 screen; the camera's ray through it runs along the z axis, where
  // the cubes stand.
  static constexpr Vector2 kCentre{540, 960};

  std::vector<std::string> events;
  Engine engine;
  Camera* camera = nullptr;
};

TEST_F(PhysicsRaycasterTest, TapOnACubeSendsItsEventsWithTheHitPosition) {
  Cube("far", {0, 0, 5});
  PointerLog* near = Cube("near", {0, 0, 0});
  Tap(kCentre);
  EXPECT_EQ(events, (std::vector<std::string>{"near.down", "near.up", "near.click"}));
  // The ray meets the near face of the cube at z = 0, half a unit towards the camera.
  EXPECT_NEAR(near->pressWorld.z, -0.5f, 1e-3f);
  EXPECT_NEAR(near->pressWorld.x, 0, 1e-3f);
}

TEST_F(PhysicsRaycasterTest, CastAnswersTheNearestObjectOrNothing) {
  Cube("cube", {0, 0, 0});
  auto hit = PhysicsRaycaster::Cast(kCentre);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), "cube");
  EXPECT_EQ(hit->camera, camera);
  EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
  EXPECT_FALSE(PhysicsRaycaster::Cast({10, 10}));

  // Layers the camera does not draw, and "Ignore Raycast", take no pointer events.
  const std::string before8 = LayerMask::LayerToName(8);
  LayerMask::Define(8, "Hidden");
  auto* cube = hit->gameObject;
  cube->SetLayer(8);
  // Clears bit 8 alone; every other layer is still drawn.
  camera->cullingMask = ~(1 << 8);
  EXPECT_FALSE(PhysicsRaycaster::Cast(kCentre));
  camera->cullingMask = ~0;
  EXPECT_TRUE(PhysicsRaycaster::Cast(kCentre));
  cube->SetLayer(Physics::IgnoreRaycastLayer);
  EXPECT_FALSE(PhysicsRaycaster::Cast(kCentre));
  LayerMask::Define(8, before8);

  camera->SetEnabled(false);  // no camera: no world hits
  // Back on a layer that can be hit, so the disabled camera is the sole reason for the miss.
  cube->SetLayer(0);
  EXPECT_FALSE(PhysicsRaycaster::Cast(kCentre));
}

TEST_F(PhysicsRaycasterTest, UIInFrontTakesThePointerFirst) {
  Cube("cube", {0, 0, 0});
  GameObject* canvas = CreateCanvasObject("Canvas");
  GameObject* panel = CreateUIObject("panel", &canvas->transform());
  static_cast<RectTransform&>(panel->transform()).sizeDelta = {300, 300};
  panel->AddComponent<Image>();
  panel->AddComponent<PointerLog>();
  Tap(kCentre);  // the panel covers the cube
  // The panel reaches 150 from its centre, so a shift of 400 clears the point tapped.
  static_cast<RectTransform&>(panel->transform()).anchoredPosition = {0, 400};
  Tap(kCentre);
  EXPECT_EQ(events, (std::vector<std::string>{"panel.down", "panel.up", "panel.click", "cube.down", "cube.up",
                                              "cube.click"}));
}

}  // namespace
