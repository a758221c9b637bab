// The developer scenes: the scaffolding scene holds one of each scaffolding component on a
// set-up that shows it working, driven as a developer drives it from a script.
#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/puzzle/editor/authoring_aids.h"
#include "game/puzzle/editor/game_editor.h"
#include "game/puzzle/editor/play_aids.h"
#include "game/puzzle/play/obj_items.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// What the components log while the scene runs.
class LogLines {
 public:
  // The hook is added in the constructor's body, when mutex_ and lines_ already exist, since the
  // callback uses both. It keeps plain log lines and passes over other types; the lock covers
  // messages logged from another thread.
  LogLines() {
    hook_ =
        engine::Log::AddHook([this](engine::LogType type, const std::string& message, const std::string&) {
          std::lock_guard lock(mutex_);
          if (type == engine::LogType::Log) lines_.push_back(message);
        });
  }
  // The callback holds a pointer to this object, so it must be removed before the object goes.
  ~LogLines() { engine::Log::RemoveHook(hook_); }
  // Hands over the lines and leaves the list empty, so each call returns what was logged since the
  // one before.
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  int hook_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Two frames run before the scene is handed over. The caller must keep the harness while it uses
// the scene's components.
std::unique_ptr<Harness> OpenScene(const std::string& scene) {
  driver::HostOptions options;
  options.scene = scene;
  auto h = std::make_unique<Harness>(options);
  h->Run("frames 2");
  return h;
}

// Returns the scene's single T. It throws instead of using ASSERT_EQ because gtest's fatal
// assertions need a function that returns void. The reference belongs to the scene and lasts no
// longer than its object.
template <class T>
T& Only() {
  auto found = engine::FindObjectsOfType<T>(true);
  if (found.size() != 1) throw std::runtime_error("expected one of each scaffolding component");
  return *found.front();
}

TEST(DevScenesTest, TheRetiredEditorSceneHoldsTheEditorWithItsPalette) {
  auto h = OpenScene("Scenes/RetiredEditor");
  GameEditor& editor = Only<GameEditor>();
  EXPECT_FALSE(editor.list_box_ObjItems.empty());
  // Samples and buttons are parallel lists, one button to each sample.
  EXPECT_EQ(editor.list_box_ObjItems.size(), editor.list_box_Btn.size());
  EXPECT_FALSE(editor.list_objItem_ObjItems.empty());
  for (auto& sample : editor.list_box_ObjItems) EXPECT_EQ(sample->data.type, itemType::box);
  for (auto& sample : editor.list_objItem_ObjItems) EXPECT_EQ(sample->data.type, itemType::food);
  EXPECT_NE(editor.uiTips.get(), nullptr);
}

TEST(DevScenesTest, TheAuthoringAidsActOnTheirSwitches) {
  auto h = OpenScene("Scenes/Scaffolding");
  // The command takes the object's path, the component's type, then field=value settings. Filling
  // the list comes first, because the next command reverses and names what it holds.
  h->Run("author TransposeChildTrsSort TransposeChildTrsSort isGetChildren=true");
  h->Run("author TransposeChildTrsSort TransposeChildTrsSort isChangeChildren=true isChangeName=true");
  EXPECT_FALSE(Only<TransposeChildTrsSort>().isChangeName);
  // A, B, C reversed, then named in list order.
  EXPECT_EQ(h->Output("print TransposeChildTrsSort/CheckPoint2"),
            "TransposeChildTrsSort/CheckPoint2: active\n");
  // The front child is C, third in the list, so it has number 2.
  EXPECT_EQ(engine::Engine::Current()
                .FindByPath("TransposeChildTrsSort")
                ->transform()
                .children()
                .front()
                ->gameObject()
                .name(),
            "CheckPoint2");

  h->Run("author Test6 Test6 isStartChange=true");
  auto cells = Only<Test6>().list_allCheckPoint;
  ASSERT_EQ(cells.size(), 5u);
  // With two cells to a column, cell 4 starts column 2, at 2 * 0.33 = 0.66 along x, and cell 1 is
  // one step down the first column.
  EXPECT_NEAR(cells[4]->localPosition().x - cells[0]->localPosition().x, 0.66f, 1e-5f);
  EXPECT_NEAR(cells[1]->localPosition().z - cells[0]->localPosition().z, -0.33f, 1e-5f);

  h->Run("author Test4 Test4 isCreateNewCheckPoint=true");
  EXPECT_EQ(h->Output("print Test4/tempPointParent/Cell2"), "Test4/tempPointParent/Cell2: inactive\n");
  EXPECT_EQ(Only<Test4>().list_otherCheckPoint[1]->localPosition(),
            Only<Test4>().list_CheckPoint[1]->localPosition());

  h->Run("author Test3 Test3 isChangeBoxCollider=true");
  Test3& fit = Only<Test3>();
  ASSERT_TRUE(fit.boxCollider);
  EXPECT_EQ(fit.selfBoxCollider->size, fit.boxCollider->size);
  // Without this, two colliders both left at the size (1, 1, 1) would pass the check above.
  EXPECT_NE(fit.selfBoxCollider->size, engine::Vector3(1, 1, 1));

  // Three refusals: a setting without "=", a component that the object does not have, and a field
  // that the component does not have.
  EXPECT_THROW(h->Run("author Test6 Test6 row"), driver::CommandError);
  EXPECT_THROW(h->Run("author Test6 Test3"), driver::CommandError);
  EXPECT_THROW(h->Run("author Test6 Test6 noSuchField=1"), driver::CommandError);
}

// A script's values are outside input: one nested past the limit is a clear error, not a crash
// (300,000 brackets overflowed the stack), and the component keeps its settings.
TEST(DevScenesTest, AuthorRefusesAValueNestedTooDeep) {
  auto h = OpenScene("Scenes/Scaffolding");
  const std::string deep = std::string(300000, '[') + std::string(300000, ']');
  // Caught by hand because EXPECT_THROW checks the type but not the message, which must name the
  // field and the limit.
  try {
    h->Run("author TransposeChildTrsSort TransposeChildTrsSort name=" + deep);
    ADD_FAILURE() << "a value nested 300,000 deep was taken";
  } catch (const driver::CommandError& e) {
    EXPECT_STREQ(e.what(), "name: nested deeper than 64 levels");
  }
  EXPECT_EQ(Only<TransposeChildTrsSort>().name, "CheckPoint");
  h->Run("author TransposeChildTrsSort TransposeChildTrsSort name=Cell");
  EXPECT_EQ(Only<TransposeChildTrsSort>().name, "Cell") << "a text that is not JSON is taken as it stands";
}

TEST(DevScenesTest, TheKeyChecksLogWhatTheySee) {
  // Declared before the harness, so it is destroyed after it and the hook outlives the scene.
  LogLines log;
  auto h = OpenScene("Scenes/Scaffolding");
  // Drops the lines logged while the scene started.
  log.Take();
  h->Run("key Keypad1");
  EXPECT_EQ(log.Take(), std::vector<std::string>{"RGBA(0.9, 0.4, 0.2, 1)"});
  h->Run("key Alpha1");
  EXPECT_TRUE(log.Take().empty()) << "only the keypad's 1";
  h->Run("key Keypad4");
  // The leading "::" is needed: inside a TEST body, plain Test means gtest's own base class, not
  // this component.
  ASSERT_TRUE(Only<::Test>().image);
  EXPECT_FLOAT_EQ(Only<::Test>().image->alphaHitTestMinimumThreshold, 0.5f);
  // The two squares overlap, and the first one's centre lies inside the second.
  h->Run("key S\nkey D");
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"True True True", "True True"}));
  EXPECT_THROW(h->Run("key Keypad"), driver::CommandError);
}

TEST(DevScenesTest, TheWanderingButtonStaysInItsRectangleAndTheRayIsDrawnForTenSeconds) {
  auto h = OpenScene("Scenes/Scaffolding");
  Test5& wander = Only<Test5>();
  EXPECT_EQ(wander.speed, 500);
  ASSERT_TRUE(wander.rect);
  ASSERT_TRUE(wander.button);
  // The button's local position is held against half the rectangle's size on either side of zero.
  const engine::Vector2 half = wander.rect->rect().size() * 0.5f;
  const engine::Vector3 start = wander.button->transform().localPosition();
  bool moved = false;
  // 600 frames in all, looked at after every fifth.
  for (int i = 0; i < 120; ++i) {
    h->Run("frames 5");
    const engine::Vector3 at = wander.button->transform().localPosition();
    // Gathered over all rounds, so a button that happens to be back at its start in the last one
    // still counts as moved.
    moved |= at != start;
    EXPECT_LE(std::abs(at.x), half.x + 1e-3f);
    EXPECT_LE(std::abs(at.y), half.y + 1e-3f);
  }
  EXPECT_TRUE(moved);

  // A press on the ray panel, over the collider of the fitting aid's food.
  auto* food = engine::Engine::Current().FindByPath("Test3/food")->GetComponent<engine::BoxCollider>();
  ASSERT_NE(food, nullptr);
  // The food's centre is projected to the screen, so the press follows the scene's layout instead
  // of fixed pixels.
  const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(food->bounds().center);
  // Press and release get a frame each, so the panel sees both.
  engine::Input::SimulatePointerDown({screen.x, screen.y});
  h->Run("frames 1");
  engine::Input::SimulatePointerUp({screen.x, screen.y});
  h->Run("frames 1");
  auto lines = engine::FindObjectsOfType<engine::LineRenderer>(true);
  ASSERT_EQ(lines.size(), 1u);
  const auto& points = lines.front()->positions;
  ASSERT_EQ(points.size(), 2u);
  // Built again from the same screen point; it matches the drawn line as long as the camera has
  // not moved since the press.
  const engine::Ray ray = engine::Camera::main()->ScreenPointToRay({screen.x, screen.y});
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(ray, hit));
  // Roots are compared because another collider of the same model may lie in front of the food's.
  EXPECT_EQ(hit.collider->transform().root(), food->transform().root()) << "the fitting aid's model is hit";
  EXPECT_NEAR(glm::length(points[0] - ray.origin), 0, 1e-4f);
  EXPECT_NEAR(glm::length(points[1] - hit.point), 0, 1e-4f) << "the line ends where the ray meets the model";
  // The two waits enclose the ten seconds: the line is still there after 9.9 and gone after 10.1.
  h->Run("wait 9.9");
  EXPECT_EQ(engine::FindObjectsOfType<engine::LineRenderer>(true).size(), 1u);
  h->Run("wait 0.2");
  EXPECT_TRUE(engine::FindObjectsOfType<engine::LineRenderer>(true).empty());
}

}  // namespace
