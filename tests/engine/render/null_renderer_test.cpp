/*
 * Checks which renderers reach a frame, in what order and for which camera. Some tests let
 * Engine::Tick drive the installed backend and read the counts and names it kept; others call
 * CollectRenderFrame and look at the opaque and blended lists directly. The fixture's camera looks
 * along +z from z -10, and the boxes are placed around that view. The last test needs no backend:
 * it checks a camera's projection within part of the screen.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null/null_render_backend.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// Members are built in the order they stand: the engine before the constructor creates objects,
// the backend before the installation that refers to it. They are destroyed in reverse, so the
// installation ends while its backend still exists.
class NullRendererTest : public ::testing::Test {
 protected:
  NullRendererTest() : drawing(RenderBackend::Install(backend)) {
    auto* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    red->color = Color(1, 0, 0, 1);
    glass->color = Color(1, 1, 1, 0.5f);
  }
  MeshRenderer* AddBox(const std::string& name, Vector3 at, std::vector<std::shared_ptr<Material>> slots,
                       std::shared_ptr<Mesh> mesh = Mesh::Box()) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->materials = std::move(slots);
    return r;
  }
  Engine engine;
  NullRenderBackend backend;
  Installation drawing;
  Camera* camera = nullptr;
  std::shared_ptr<Material> red = std::make_shared<Material>();
  std::shared_ptr<Material> glass = std::make_shared<Material>();
};

TEST_F(NullRendererTest, CountsWhatEachCameraSees) {
  auto twoSlots = std::make_shared<Mesh>();
  twoSlots->Append(*Mesh::Box(), Matrix4(1), true);
  twoSlots->Append(*Mesh::Sphere(), Matrix4(1), true);
  AddBox("box", {0, 0, 0}, {red});
  AddBox("lid", {0, 1, 0}, {red, glass}, twoSlots);
  // Four boxes that must not be counted, each for one reason: inactive object, disabled renderer,
  // empty material slot, layer masked out.
  AddBox("hidden", {0, 0, 0}, {red})->gameObject().SetActive(false);
  AddBox("disabled", {0, 0, 0}, {red})->SetEnabled(false);
  AddBox("noMaterial", {0, 0, 0}, {nullptr});
  AddBox("culled", {0, 0, 0}, {red})->gameObject().SetLayer(5);
  camera->cullingMask = ~(1 << 5);
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {1, 1, 0}});
  auto* sprite = GameObject::Create("sticker")->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::FromTexture(std::make_shared<Texture>(), "white");

  engine.Tick(1 / 60.0f);
  EXPECT_EQ(backend.frames, 1);
  EXPECT_EQ(backend.lastFrame.cameras, 1);
  EXPECT_EQ(backend.lastFrame.meshDraws, 3);  // box, and the lid's two slots
  EXPECT_EQ(backend.lastFrame.lineDraws, 1);
  EXPECT_EQ(backend.lastFrame.spriteDraws, 1);
  EXPECT_EQ(backend.drawnObjects, (std::vector<std::string>{"box", "lid", "lid", "line", "sticker"}))
      << "opaque first, then blended (equal order and depth: scene order)";
  EXPECT_EQ(backend.width, 1080);
  EXPECT_EQ(backend.height, 1920);

  // A second camera sees the same scene again; disabling the first leaves one.
  auto* second = GameObject::Create("cam2")->AddComponent<Camera>();
  second->transform().SetPosition({0, 0, -10});  // where the first stands, so both see it all
  second->depth = 1;
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(backend.lastFrame.cameras, 2);
  // The second camera's four are the box, the lid's two slots and the box on layer 5; the other
  // three left out stay out for it too.
  EXPECT_EQ(backend.lastFrame.meshDraws, 3 + 4);  // the second camera does not cull layer 5
  camera->SetEnabled(false);
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(backend.lastFrame.cameras, 1);
}

// From z -10 the far boxes are 15 away and the near ones 5. Opaque boxes go near first, which lets
// the depth test drop covered pixels; blended ones go far first, because each mixes with what is
// already drawn behind it.
TEST_F(NullRendererTest, OpaqueNearFirstBlendedBySortingOrderThenFarFirst) {
  AddBox("far", {0, 0, 5}, {red});
  AddBox("near", {0, 0, -5}, {red});
  AddBox("glassFar", {0, 0, 5}, {glass});
  AddBox("glassNear", {0, 0, -5}, {glass});
  AddBox("glassOnTop", {0, 0, -8}, {glass})->sortingOrder = 1;
  auto frame = CollectRenderFrame(100, 100);
  ASSERT_EQ(frame.cameras.size(), 1u);
  auto names = [](const std::vector<DrawItem>& items) {
    std::vector<std::string> out;
    for (auto& i : items) out.push_back(i.renderer->name());
    return out;
  };
  EXPECT_EQ(names(frame.cameras[0].opaque), (std::vector<std::string>{"near", "far"}));
  EXPECT_EQ(names(frame.cameras[0].blended),
            (std::vector<std::string>{"glassFar", "glassNear", "glassOnTop"}));
  EXPECT_EQ(frame.cameras[0].viewport, Vector4(0, 0, 100, 100));
}

// A mesh wholly out of the camera's view is not drawn; one that reaches into it is, wherever
// its middle lies. The camera stands at z -10 looking along +z, its view 60 degrees high.
TEST_F(NullRendererTest, MeshesOutOfTheCamerasViewAreLeftOut) {
  struct Case {
    const char* name;
    Vector3 at, size;
    bool drawn;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 0}, {1, 1, 1}, true},
      {"behind the camera", {0, 0, -12}, {1, 1, 1}, false},
      {"far to the left", {-30, 0, 0}, {1, 1, 1}, false},
      {"above the view", {0, 30, 0}, {1, 1, 1}, false},
      {"beyond the far plane", {0, 0, 2000}, {1, 1, 1}, false},
      {"middle outside, end inside", {-30, 0, 0}, {58, 1, 1}, true},
      {"round the camera", {0, 0, -10}, {3, 3, 3}, true},
  };
  // At z 0, 10 from the camera, the view reaches 10 * tan(30 degrees) = 5.77 up and down, so the
  // box at y 30 is out. The long box spans x -59 to -1, and that end is in view. All share the
  // opaque material, so the opaque list alone tells which were kept.
  for (const Case& c : cases) AddBox(c.name, c.at, {red}, Mesh::Box(c.size));
  camera->farClipPlane = 1000;
  auto frame = CollectRenderFrame(100, 100);
  ASSERT_EQ(frame.cameras.size(), 1u);
  std::set<std::string> drawn;
  for (const DrawItem& item : frame.cameras[0].opaque) drawn.insert(item.renderer->name());
  for (const Case& c : cases) EXPECT_EQ(drawn.count(c.name), c.drawn ? 1u : 0u) << c.name;
}

TEST_F(NullRendererTest, NewestBackendDrawsAndEndingItPutsBackThePrevious) {
  {
    NullRenderBackend other;
    // Declared after its backend, the installation ends first and hands drawing back before other
    // is gone.
    Installation temporary = RenderBackend::Install(other);
    engine.Tick(1 / 60.0f);
    EXPECT_EQ(other.frames, 1);
    EXPECT_EQ(backend.frames, 0);
  }
  engine.Tick(1 / 60.0f);  // the ended backend is no longer called
  EXPECT_EQ(backend.frames, 1);
}

}  // namespace

namespace {

// A camera that draws into part of the screen projects and casts rays within that part.
TEST(CameraRectTest, ScreenPointsAndRaysFollowTheCameraRect) {
  Engine engine;
  auto* go = GameObject::Create("cam");
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<Camera>();
  camera->rect = {0.5f, 0, 0.5f, 0.5f};  // the lower right quarter of 1080 x 1920
  // The rectangle covers pixels 540 to 1080 across and 0 to 960 up, so its centre is (540 + 270,
  // 480) = (810, 480), where a point straight ahead must land.
  EXPECT_NEAR(camera->aspect(), 540.0f / 960.0f, 1e-5f);
  Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 810, 1e-2f);
  EXPECT_NEAR(centre.y, 480, 1e-2f);
  Ray ray = camera->ScreenPointToRay({810, 480});
  EXPECT_NEAR(ray.direction.z, 1, 1e-5f);
  EXPECT_NEAR(ray.direction.x, 0, 1e-5f);
}

}  // namespace
