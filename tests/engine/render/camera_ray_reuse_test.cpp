// A camera reuses its clip-to-world matrix for rays while it stands still; whatever changes its
// view must give the rays a fresh camera with the same settings would cast.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/math/ray.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

// One way to alter a view. The same apply runs on the used and on the fresh camera, so both end
// with equal settings.
struct Change {
  std::string what;
  std::function<void(Camera&)> apply;
};

// Both cameras start from this same local pose. Each gets a parent of its own, so moving one
// camera's parent leaves the other camera where it is.
Camera* MakeCamera(Transform* parent) {
  auto* go = GameObject::Create("cam", parent);
  go->transform().SetLocalPosition({0, 6, -8});
  go->transform().SetLocalEulerAngles({35, 0, 0});
  return go->AddComponent<Camera>();
}

TEST(CameraRayReuseTest, AChangedViewCastsTheRaysOfAFreshCamera) {
  const Change changes[] = {
      {"moved",
       [](Camera& c) {
         c.transform().SetLocalPosition({1, 4, -9});
       }},
      {"turned",
       [](Camera& c) {
         c.transform().SetLocalEulerAngles({50, 10, 0});
       }},
      {"its parent moved",
       [](Camera& c) {
         c.transform().parent()->SetPosition({0, 2, 3});
       }},
      {"field of view", [](Camera& c) { c.fieldOfView = 30; }},
      {"near plane", [](Camera& c) { c.nearClipPlane = 2; }},
      {"far plane", [](Camera& c) { c.farClipPlane = 40; }},
      {"orthographic", [](Camera& c) { c.orthographic = true; }},
      {"orthographic size",
       [](Camera& c) {
         // Set here too, so that this case differs from the one before by the size alone.
         c.orthographic = true;
         c.orthographicSize = 9;
       }},
      {"rect",
       [](Camera& c) {
         c.rect = {0.25f, 0, 0.5f, 1};
       }},
      {"screen", [](Camera&) { Screen::Set(1536, 2048, 0); }},
  };
  const Vector2 points[] = {{540, 960}, {100, 1800}, {1000, 50}};
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    Engine engine;
    // Each case starts from the same screen, whatever an earlier one set; the first point is then
    // its centre.
    Screen::Set(1080, 1920, 0);
    Camera* used = MakeCamera(&GameObject::Create("rig")->transform());
    // Without these rays the used camera would build its first matrix after the change, and a
    // stale one could never show.
    for (const Vector2& p : points) used->ScreenPointToRay(p);  // the matrix is kept now
    change.apply(*used);
    Camera* fresh = MakeCamera(&GameObject::Create("rig")->transform());
    change.apply(*fresh);
    for (const Vector2& p : points) {
      const Ray a = used->ScreenPointToRay(p), b = fresh->ScreenPointToRay(p);
      EXPECT_NEAR(glm::distance(a.origin, b.origin), 0, 1e-4f) << p.x << ", " << p.y;
      EXPECT_NEAR(glm::distance(a.direction, b.direction), 0, 1e-5f) << p.x << ", " << p.y;
    }
  }
  // The last case leaves 1536 by 2048 behind in the static Screen, so the size is put back for
  // later tests.
  Screen::Set(1080, 1920, 0);
}

}  // namespace
