// Drag mode through the pointer: grab, follow, snap onto a matching target (the eye foods are
// interchangeable), release back to the dish, fixed foods, and the grab marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_fixture.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"

using engine::Vector2;
using engine::Vector3;
using putin_test::Box;
using putin_test::Dish;
using putin_test::Food;
using putin_test::Target;

namespace {

constexpr int kBox = 22;
constexpr int kPlate = 4;
constexpr modeType kDrag = modeType::Dragmode;

class PutInDragTest : public putin_test::PutInTest {
 protected:
  // A one-box drag level: the foods given (on dish 0, or loose with dish -1), the targets.
  void LoadLevel(const std::vector<ItemsData>& foods, const std::vector<ItemsData>& targets, int boxes = 1) {
    std::vector<ItemsData> level;
    for (int i = 0; i < boxes; ++i) level.push_back(Box(kBox, {0, 1.5f * i, 0}, 2, kDrag));
    level.push_back(Dish(kPlate, {0, 0, 0}, kDrag));
    for (auto& t : targets) level.push_back(t);
    for (auto& f : foods) level.push_back(f);
    Load(level);
  }
  static ItemsData On(int foodId, int dish, Vector3 at = {0, 0.12f, 0}) {
    return Food(foodId, putInType::none, 1, dish, at, kDrag);
  }
  ObjItems& TargetAt(size_t i) { return *DataMgr::list_allDragModePutInTips.at(i); }

  // Presses on the food and moves the finger, a frame a step, until the food hovers over
  // `goal` (or has snapped); returns whether it snapped. The finger stays down.
  bool HoldOver(ObjItems& food, const Vector3& goal) {
    Vector2 at = ScreenOf(food.transform().position());
    engine::Input::SimulatePointerDown(at);
    Frames(1);
    for (int i = 0; i < 40 && !food.isPutIn; ++i) {
      const Vector3 now = food.transform().position();
      at += ScreenOf({goal.x, now.y, goal.z}) - ScreenOf(now);
      if (i < 2) at += Vector2(0, 30);  // past the drag threshold first
      engine::Input::SimulatePointerMove(at);
      Frames(1);
      if (glm::distance(Vector2(now.x, now.z), Vector2(goal.x, goal.z)) < 0.01f && i > 3) break;
    }
    return food.isPutIn;
  }
  void Lift() {
    engine::Input::SimulatePointerUp();
    Frames(1);
  }
};

TEST_F(PutInDragTest, AnEyeFoodSnapsOntoAnotherEyeTargetAndFillsIt) {
  LoadLevel({On(112, 0)}, {Target(110, 0, {0, 0.3f, 0})});
  ObjItems& eye = FoodAt(0);
  ObjItems& target = TargetAt(0);
  const Vector3 goal = target.transform().position();
  ASSERT_TRUE(HoldOver(eye, goal));
  Lift();
  EXPECT_TRUE(target.isPutIn);
  EXPECT_EQ(eye.transform().parent(), &DataMgr::list_create_Box.front()->putInParent->transform());
  EXPECT_EQ(eye.transform().localScale(), target.data.scale);
  Wait(0.25f);
  EXPECT_NEAR(glm::distance(eye.transform().position(), goal), 0, 1e-3);
  auto& undo = DataMgr::dic_putinSequence[&DataMgr::list_create_Box.front()->transform()];
  ASSERT_EQ(undo.size(), 1u);
  EXPECT_EQ(undo.front().get(), &eye);
  // The marker went back under the level area, hidden: it does not belong to the placed food.
  ASSERT_TRUE(panel->dragMoveTips);
  EXPECT_EQ(panel->dragMoveTips->transform().parent(), game->gameArea.get());
  EXPECT_FALSE(panel->dragMoveTips->activeSelf());
}

// What the player sees is what snaps: the carried food is drawn under the finger at the size and
// height it will have once placed, and letting go with the finger on the ghost's picture fills it.
TEST_F(PutInDragTest, TheCarriedFoodLooksAsPlacedAndSnapsWithTheFingerOnItsGhost) {
  LoadLevel({On(71, 0)}, {Target(71, 0, {0.5f, 0.1f, 0.5f}), Target(72, 0, {-0.5f, 0.1f, -0.5f})});
  ObjItems& food = FoodAt(0);
  ObjItems& ghost = TargetAt(0);
  const Vector2 from = ScreenOf(food.PictureCentre()), to = ScreenOf(ghost.PictureCentre());
  engine::Input::SimulatePointerDown(from);
  Frames(1);
  // Most of the way there: the food hangs under the finger, as large as its ghost, not placed.
  for (int i = 1; i <= 8; ++i) {
    engine::Input::SimulatePointerMove(from + (to - from) * (i / 10.0f));
    Frames(1);
  }
  EXPECT_FALSE(food.isPutIn);
  EXPECT_NEAR(glm::distance(ScreenOf(food.PictureCentre()), from + (to - from) * 0.8f), 0, 0.5f);
  EXPECT_NEAR(food.transform().lossyScale().x, ghost.transform().lossyScale().x, 1e-4);
  EXPECT_NEAR(food.PictureCentre().y, ghost.PictureCentre().y, 1e-4);
  engine::Input::SimulatePointerMove(to);
  Frames(1);
  engine::Input::SimulatePointerUp(to);
  Frames(1);
  EXPECT_TRUE(ghost.isPutIn);
  EXPECT_TRUE(food.isPutIn);
  EXPECT_FALSE(TargetAt(1).isPutIn);
}

// A snapped food drops the last unit onto its ghost in 0.2 s with an ease-out, as a placed food
// does in click mode: three quarters of the drop are done halfway, and it never sinks below.
TEST_F(PutInDragTest, ASnappedFoodDropsOntoItsGhostWithAnEaseOut) {
  LoadLevel({On(112, 0)}, {Target(110, 0, {0, 0.3f, 0})});
  ObjItems& eye = FoodAt(0);
  const Vector3 goal = TargetAt(0).transform().position();
  ASSERT_TRUE(HoldOver(eye, goal));
  std::vector<float> above;  // the food's height over its place, frame by frame
  for (int frame = 0; frame < 16; ++frame) {
    above.push_back(eye.transform().position().y - goal.y);
    Frames(1);
  }
  EXPECT_NEAR(above.back(), 0, 1e-4);
  for (float h : above) EXPECT_GE(h, -1e-4);
  const auto start =
      std::find_if(above.begin(), above.end(), [&](float h) { return h < above.front() - 1e-4f; });
  ASSERT_NE(start, above.end());
  const float dropped = 1 - *(start + 5) / above.front();
  EXPECT_GT(dropped, 0.65f) << "a linear drop would be half way";
  Lift();
}

TEST_F(PutInDragTest, AnotherFoodDoesNotSnapAndALooseOneStaysWhereReleased) {
  LoadLevel({On(109, -1, {1, 0, 0})}, {Target(110, 0, {0, 0.3f, 0})});
  ObjItems& food = FoodAt(0);
  EXPECT_FALSE(HoldOver(food, TargetAt(0).transform().position()));
  const Vector3 held = food.transform().position();
  Lift();
  EXPECT_FALSE(TargetAt(0).isPutIn);
  EXPECT_FALSE(food.isPutIn);
  EXPECT_EQ(food.transform().position(), held);
  EXPECT_EQ(food.transform().parent(), game->foodTray.get());
}

TEST_F(PutInDragTest, AFoodFromADishReleasedElsewhereGoesBackToItsPlace) {
  LoadLevel({On(109, 0, {0.3f, 0.12f, 0.2f})}, {Target(110, 0, {0, 0.3f, 0})});
  ObjItems& food = FoodAt(0);
  const Vector3 home = food.transform().position();
  HoldOver(food, TargetAt(0).transform().position() + Vector3(0, 0, 3));
  EXPECT_NE(food.transform().position(), home);
  EXPECT_TRUE(panel->dragMoveTips->activeSelf());
  Lift();
  EXPECT_NEAR(glm::distance(food.transform().position(), home), 0, 1e-3);
  EXPECT_EQ(food.transform().localPosition(), food.data.locpos);
  EXPECT_FALSE(panel->dragMoveTips->activeSelf());
}

TEST_F(PutInDragTest, ATapOnAFoodShowsTheMarkerAndTheReleaseReturnsIt) {
  LoadLevel({On(109, 0)}, {Target(109, 0, {0, 0.3f, 0})});
  ObjItems& food = FoodAt(0);
  const Vector2 at = ScreenOf(food.transform().position());
  engine::Input::SimulatePointerDown(at);
  Frames(1);
  ASSERT_TRUE(panel->dragMoveTips);
  EXPECT_TRUE(panel->dragMoveTips->activeSelf());
  EXPECT_EQ(panel->dragMoveTips->transform().parent(), &food.transform());
  EXPECT_EQ(panel->dragMoveTips->transform().localScale(), Vector3(4, 4, 4));
  engine::Input::SimulatePointerUp(at);
  Frames(1);
  EXPECT_EQ(food.transform().localPosition(), food.data.locpos);
  EXPECT_FALSE(food.isPutIn);
}

TEST_F(PutInDragTest, AFixedFoodIsGrabbedButNeverMovesAndShowsNoMarker) {
  auto fixed = On(109, -1, {0, 0.3f, 0});
  fixed.ispermanent = true;
  LoadLevel({fixed}, {Target(110, 0, {0.5f, 0.3f, 0})});
  ObjItems& stone = *DataMgr::list_allPermanent.front();
  stone.transform().SetParent(&game->foodTray->transform(), false);
  stone.ResetInit(0);
  Frames(1);
  const Vector3 before = stone.transform().position();
  HoldOver(stone, before + Vector3(2, 0, 2));
  Lift();
  EXPECT_EQ(stone.transform().position(), before);
  EXPECT_FALSE(panel->dragMoveTips);
}

TEST_F(PutInDragTest, WithoutASelectedBoxNothingSnaps) {
  LoadLevel({On(110, 0)}, {Target(110, 0, {0, 0.3f, 0})}, 2);
  ASSERT_FALSE(DataMgr::curSeleteBox_Click);
  EXPECT_FALSE(HoldOver(FoodAt(0), TargetAt(0).transform().position()));
  Lift();
  EXPECT_FALSE(TargetAt(0).isPutIn);
}

TEST_F(PutInDragTest, OverTwoOverlappingTargetsItSnapsOntoTheFirstTheRayReports) {
  LoadLevel({On(110, 0)}, {Target(110, 0, {0, 0.3f, 0}), Target(110, 0, {0.05f, 0.3f, 0})});
  ASSERT_TRUE(HoldOver(FoodAt(0), TargetAt(0).transform().position()));
  Lift();
  EXPECT_TRUE(TargetAt(0).isPutIn);
  EXPECT_FALSE(TargetAt(1).isPutIn);
}

// The one matching rule that play, the level check and the on-screen check share.
TEST(DragModeMatch, ATargetTakesItsOwnFoodAndAnEyeTargetAnyEye) {
  struct Case {
    int target, food;
    bool takes, otherEye;
  };
  const Case cases[] = {
      {71, 71, true, false},   {71, 45, false, false},   {110, 110, true, false},
      {110, 114, true, true},  {114, 112, true, true},   {110, 71, false, false},
      {71, 110, false, false}, {109, 110, false, false}, {115, 114, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.target << " takes " << c.food);
    EXPECT_EQ(TargetTakesFood(c.target, c.food), c.takes);
    EXPECT_EQ(CheckIsEye(c.target, c.food), c.otherEye);
  }
  EXPECT_FALSE(IsEyeFood(109));
  EXPECT_TRUE(IsEyeFood(110));
  EXPECT_TRUE(IsEyeFood(114));
  EXPECT_FALSE(IsEyeFood(115));
}

}  // namespace
