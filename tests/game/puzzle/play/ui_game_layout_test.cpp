// The level controller's layout: the box stack and its top box, saved colour entries, dishes
// and foods on the slider or the tray, targets of the current step, the slider's range.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/level_flow_fixture.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"
#include "put_in_fixture.h"

using engine::Vector3;
using putin_test::Box;
using putin_test::Dish;
using putin_test::Food;
using putin_test::Target;

namespace flow_test {
namespace {

using Layout = LevelFlowTest;

// Judges the lid by the first object in the box's top list, so that list must not be empty.
bool LidShown(ObjItems& box) {
  return box.boxItemAni->list_Top.front()->activeSelf();
}

TEST_F(Layout, TheHigherOfTwoBoxesIsOnTopAndNeitherIsChosenForThePlayer) {
  UseLevel(1, {Box(1, {0, 0, 0}, 4), Box(2, {0, 1.2f, 0}, 4), Dish(4, {0, 0, 0}),
               Food(71, putInType::small, 1, 0)});
  Play(1);
  // The second box stands at y 1.2 against 0 for the first, so it wins by height although it comes
  // later in the records.
  EXPECT_EQ(game().curTopBox.get(), &BoxAt(1));
  EXPECT_FALSE(DataMgr::curSeleteBox_Click);
  EXPECT_FALSE(BoxAt(0).checkPointManager->pointParent->activeSelf());
  EXPECT_FALSE(BoxAt(1).checkPointManager->pointParent->activeSelf());
  EXPECT_FALSE(LidShown(BoxAt(0)));
  EXPECT_TRUE(LidShown(BoxAt(1)));
}

TEST_F(Layout, OfTwoBoxesAtOneHeightTheEarlierStaysOnTop) {
  UseLevel(
      1, {Box(1, {-2, 0, 0}, 4), Box(2, {2, 0, 0}, 4), Dish(4, {0, 0, 0}), Food(71, putInType::small, 1, 0)});
  Play(1);
  // Both boxes stand at y 0 and differ only in x. A front-to-back search that let an equal height
  // replace the current best would end on the second box.
  EXPECT_EQ(game().curTopBox.get(), &BoxAt(0));
}

TEST_F(Layout, AOneBoxLevelChoosesItsBoxAndTheFirstDish) {
  UseLevel(1, {Box(1, {0, 0, 0}, 4), Dish(4, {0, 0, 0}), Dish(5, {3, 0, 0}), Food(71, putInType::small, 1, 0),
               Food(45, putInType::small, 1, 1)});
  Play(1);
  EXPECT_EQ(DataMgr::curSeleteBox_Click.get(), &BoxAt(0));
  EXPECT_TRUE(BoxAt(0).checkPointManager->pointParent->activeSelf());
  ASSERT_TRUE(DataMgr::curSeleteDish_Click);
  EXPECT_EQ(DataMgr::curSeleteDish_Click.get(), DataMgr::list_create_Dish.front().get());
  // The chosen dish grows from its own size (the level's 1.3), the other keeps its own.
  EXPECT_EQ(DataMgr::curSeleteDish_Click->transform().localScale(), Vector3(1.3f * 1.2f));
  EXPECT_EQ(DataMgr::list_create_Dish[1]->transform().localScale(), Vector3(1.3f));
  // The index is the id of the food on the chosen dish: ordinal 0 went to the first dish, and its
  // food is 71, while 45 sits on the other one.
  EXPECT_EQ(DataMgr::curSeleteDish_Item_Index, 71);
  EXPECT_EQ(DataMgr::curBoxHeight, 4);
}

TEST_F(Layout, ABoxModelSeenForTheFirstTimeGetsADefaultColourEntryOnce) {
  UseLevel(1, {Box(1, {0, 0, 0}, 4), Dish(4, {0, 0, 0}), Food(71, putInType::small, 1, 0)});
  // With no saved colours left, box model 1 counts as never seen when the layout runs.
  DataMgr::playerData.dic_boxColor.clear();
  DataMgr::curLevel = 1;
  game().InitAcitveBox();
  const std::map<double, double> unchanged{{-1, -1}};
  EXPECT_EQ(DataMgr::playerData.dic_boxColor.at(1), unchanged);
  // Reading the file back shows that the entry was written to disk and not just held in memory.
  auto saved = DataMgr::UniversalLoadDataByBF((h->dataDir() / "PlayerData").string());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->dic_boxColor.at(1), unchanged);
  // An entry that already exists must survive the second call, since the default is filled in only
  // for a model without one.
  DataMgr::playerData.dic_boxColor[1] = {{10, 23}};
  game().InitAcitveBox();
  EXPECT_EQ(DataMgr::playerData.dic_boxColor.at(1), (std::map<double, double>{{10, 23}}));
}

TEST_F(Layout, DishesGoToTheirFoodsInOrderAndAnUnnamedDishStaysHidden) {
  // Foods name ordinals 7 and 3, in that order: the first dish goes to 7, the second to 3.
  UseLevel(1, {Box(1, {0, 0, 0}, 4), Dish(4, {0, 0, 0}), Dish(5, {3, 0, 0}), Dish(4, {6, 0, 0}),
               Food(71, putInType::small, 1, 7), Food(45, putInType::small, 1, 3),
               Food(71, putInType::small, 1, 7)});
  Play(1);
  auto& dishes = DataMgr::list_create_Dish;
  // The map holds the DishItems component and the list the ObjItems component of the same dish, so
  // the two are compared by their game object.
  EXPECT_EQ(&DataMgr::dic_create_dish.at(7)->gameObject(), &dishes[0]->gameObject());
  EXPECT_EQ(&DataMgr::dic_create_dish.at(3)->gameObject(), &dishes[1]->gameObject());
  EXPECT_EQ(FoodAt(0).transform().parent(), &dishes[0]->transform());
  EXPECT_EQ(FoodAt(1).transform().parent(), &dishes[1]->transform());
  EXPECT_EQ(FoodAt(2).transform().parent(), &dishes[0]->transform());
  EXPECT_EQ(dishes[0]->transform().parent(), game().foodslider.get());
  EXPECT_FALSE(dishes[2]->gameObject().activeSelf());
  // The slider's travel is this level's farthest laid-out dish.
  EXPECT_FLOAT_EQ(DataMgr::rightmostDish_x_Click, 3);
}

TEST_F(Layout, TheSliderRangeIsWorkedOutAfreshForEachLevel) {
  UseLevel(1, {Box(1, {0, 0, 0}, 4), Dish(4, {0, 0, 0}), Dish(5, {9, 0, 0}), Food(71, putInType::small, 1, 0),
               Food(45, putInType::small, 1, 1)});
  UseLevel(2, {Box(1, {0, 0, 0}, 4), Dish(4, {0, 0, 0}), Dish(5, {2.5f, 0, 0}),
               Food(71, putInType::small, 1, 0), Food(45, putInType::small, 1, 1)});
  Play(1);
  EXPECT_FLOAT_EQ(DataMgr::rightmostDish_x_Click, 9);
  game().ReturnHome();
  Play(2);
  // The first level reached 9, so a maximum carried over from it would still read 9 here instead
  // of 2.5.
  EXPECT_FLOAT_EQ(DataMgr::rightmostDish_x_Click, 2.5f);
}

TEST_F(Layout, DragModeUsesTheTrayAndShowsOnlyTheFirstStepsTargetsInTheFirstBox) {
  const auto drag = modeType::Dragmode;
  UseLevel(11, {Box(1, {0, 0, 0}, 4, drag), Dish(4, {0, 0, 0}, drag), Target(71, 0, {-1, 0.2f, 0}),
                Target(71, 1, {1, 0.2f, 0}), Food(71, putInType::small, 1, 0, {0, 0.12f, 0}, drag),
                Food(71, putInType::small, 1, -1, {2, 0, 0}, drag)});
  Play(11);
  EXPECT_EQ(DataMgr::modetype, modeType::Dragmode);
  EXPECT_TRUE(game().foodTray->gameObject().activeSelf());
  EXPECT_FALSE(game().foodslider->gameObject().activeSelf());
  auto& targets = DataMgr::list_allDragModePutInTips;
  EXPECT_TRUE(targets[0]->gameObject().activeSelf());
  // This target belongs to step 1, and the level opens on step 0.
  EXPECT_FALSE(targets[1]->gameObject().activeSelf());
  EXPECT_EQ(targets[0]->transform().parent(), &BoxAt(0).checkPointManager->dragPointParent->transform());
  // The second food has dish -1, so it hangs directly on the tray and not on a dish.
  EXPECT_EQ(FoodAt(1).transform().parent(), game().foodTray.get());
  EXPECT_FALSE(DataMgr::curSeleteDish_Click);  // dishes are chosen in click mode only
}

TEST_F(Layout, ALevelWithoutBoxesOpensPlaysAndReturnsWithoutAnError) {
  std::vector<std::string> errors;
  // Only errors and exceptions are collected; warnings and plain messages do not fail the test.
  int hook = engine::Log::AddHook([&](engine::LogType type, const std::string& message, const std::string&) {
    if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(message);
  });
  UseLevel(1, {Dish(4, {0, 0, 0}), Food(71, putInType::small, 1, 0)});
  Play(1);
  EXPECT_FALSE(game().curTopBox);
  // With no box there is neither a top box nor a selected one, so the win check, restart, undo and
  // return home each have to cope with both being null.
  game().CheckGameOver();
  game().RestartLevel();
  game().Reback();
  game().ReturnHome();
  Frames(2);
  // The hook writes to a local vector by reference, so it has to be removed before that vector
  // goes out of scope.
  engine::Log::RemoveHook(hook);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(DataMgr::gameState, GameState::Start);
}

TEST_F(Layout, CleaningALevelRemovesWhatTheLayoutLeftUnderTheLevelArea) {
  // Just one ordinal is named, so the second dish is never laid out and stays under the level
  // area, where the cleaning has to find it.
  UseLevel(1,
           {Box(1, {0, 0, 0}, 4), Dish(4, {0, 0, 0}), Dish(5, {3, 0, 0}), Food(71, putInType::small, 1, 0)});
  Play(1);
  // An object that does not belong to the level; cleaning by emptying the whole area would remove
  // it too.
  auto* marker = engine::GameObject::Create("marker", game().gameArea.get());
  game().CleanLevel();
  // Removed objects leave the tree once a frame has run, so the children are counted after it.
  Frames(1);
  ASSERT_EQ(game().gameArea->childCount(), 1);
  EXPECT_EQ(game().gameArea->GetChild(0), &marker->transform());
}

}  // namespace
}  // namespace flow_test
