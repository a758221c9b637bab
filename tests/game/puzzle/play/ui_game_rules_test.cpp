// The level controller's rules: the win check in both modes, restart, undo and return home.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/euler.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/level_flow_fixture.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"
#include "put_in_fixture.h"

using engine::Vector3;
using putin_test::Box;
using putin_test::Dish;
using putin_test::Food;
using putin_test::Target;

namespace flow_test {
namespace {

constexpr auto kDrag = modeType::Dragmode;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The tests refer to foods and targets by their place in the records these builders pass, so
// reordering a builder's records changes what FoodAt and TargetAt return.
class Rules : public LevelFlowTest {
 protected:
  // A one-box click level: two small foods on dish 0 and one loose on the slider.
  void PlayClickLevel() {
    // FoodAt(0) and FoodAt(1) are the dish foods, each 2 high; FoodAt(2) is the loose one, which
    // the restart and win tests rely on.
    UseLevel(1, {Box(1, {0, 0, 0}, 4), Dish(4, {0, 0, 0}), Food(71, putInType::small, 2, 0),
                 Food(71, putInType::small, 2, 0, {0.5f, 0.12f, 0}),
                 Food(45, putInType::anyOne, 1, -1, {2, 0, 0})});
    Play(1);
  }
  // A drag level with steps 0 and 2 (no step 1).
  void PlayDragLevel() {
    UseLevel(11, {Box(1, {0, 0, 0}, 4, kDrag), Dish(4, {0, 0, 0}, kDrag), Target(71, 0, {-1, 0.2f, 0}),
                  Target(71, 2, {1, 0.2f, 0}), Food(71, putInType::small, 1, 0, {0, 0.12f, 0}, kDrag),
                  Food(71, putInType::small, 1, 0, {0.5f, 0.12f, 0}, kDrag)});
    Play(11);
  }
  ObjItems& TargetAt(size_t i) { return *DataMgr::list_allDragModePutInTips.at(i); }
  // Becomes a paying (non-organic) player once the SDK's attribution has arrived.
  void NotOrganic() {
    Run("sdk organic false");
    DataMgr::isOrganic = false;
  }
};

TEST_F(Rules, ClickModeEndsWithTheLastFoodAndShowsNoAdvertisement) {
  // The same kind of player does get an advertisement at the end of a drag level, so its absence
  // here comes from click mode and not from the player.
  NotOrganic();
  PlayClickLevel();
  Place(FoodAt(0), {&Cell(0)});
  Place(FoodAt(1), {&Cell(1)});
  EXPECT_EQ(DataMgr::gameState, GameState::GamePlaying);
  // The loose food is placed without any cell and still counts, so the level ends here and not one
  // food earlier.
  Place(FoodAt(2), {});
  EXPECT_EQ(DataMgr::gameState, GameState::GameOver);
  EXPECT_FALSE(Has(Run("print-sdk"), "ShowInterstitialAd"));
}

TEST_F(Rules, DragModeStepsOnToTheLowestStepWithOpenTargetsAcrossAGap) {
  PlayDragLevel();
  EXPECT_EQ(DataMgr::DragModePutInSequenceIndex, 0);
  // This fills the only target of step 0, which closes the step and makes the controller look for
  // the next one.
  Snap(FoodAt(0), TargetAt(0));
  // Step 1 has no targets: the level goes straight to step 2 and shows its target.
  EXPECT_EQ(DataMgr::DragModePutInSequenceIndex, 2);
  EXPECT_FALSE(TargetAt(0).gameObject().activeSelf());
  EXPECT_TRUE(TargetAt(1).gameObject().activeSelf());
  EXPECT_EQ(DataMgr::gameState, GameState::GamePlaying);
  // No open target is left in any step after this one, so the level ends.
  Snap(FoodAt(1), TargetAt(1));
  EXPECT_EQ(DataMgr::gameState, GameState::GameOver);
}

// One combination of player and switch, with `shows` as the expected outcome for the
// advertisement.
struct CompletionAdCase {
  bool organic, vip, interstitials;
  bool shows;
};

class DragCompletionAd : public Rules, public ::testing::WithParamInterface<CompletionAdCase> {};

TEST_P(DragCompletionAd, OnlyAPayingNonVipPlayerWithInterstitialsOnSeesIt) {
  const CompletionAdCase c = GetParam();
  // The player's state is settled before the level is played, because the advertisement is decided
  // when the last target is filled.
  if (!c.organic) NotOrganic();
  DataMgr::playerData.isVip = c.vip;
  DataMgr::showIntADS = c.interstitials;
  DataMgr::playerData.UnlockHightestLevel = 20;  // a replay: no unlock pop-up holds the way home
  PlayDragLevel();
  Snap(FoodAt(0), TargetAt(0));
  Snap(FoodAt(1), TargetAt(1));
  EXPECT_EQ(Has(Run("print-sdk"), "ShowInterstitialAd \"UIGame_GameOver_IntAd_Success\""), c.shows);
  // Either way the completion follows: at once, or once the advertisement has closed.
  Wait(c.shows ? 12 : 7);
  EXPECT_TRUE(ScreenActive("UIStart"));
  EXPECT_FALSE(bar());
  // The flag is static and also decides which text level 1 reads, so it must not stay off after
  // the last case.
  DataMgr::showIntADS = true;
}

// The first case is the one that shows the advertisement. Each of the others changes a single
// condition from it, so each condition is shown to block the advertisement by itself.
INSTANTIATE_TEST_SUITE_P(Cases, DragCompletionAd,
                         ::testing::Values(CompletionAdCase{false, false, true, true},
                                           CompletionAdCase{true, false, true, false},
                                           CompletionAdCase{false, true, true, false},
                                           CompletionAdCase{false, false, false, false}));

TEST_F(Rules, RestartEmptiesTheUndoRecordAndPutsEveryFoodBackLooseOnesToo) {
  PlayClickLevel();
  Place(FoodAt(0), {&Cell(0)});
  ObjItems& loose = FoodAt(2);
  Place(loose, {});
  // Restart has to remove this body as well, or physics would go on moving the food after it is
  // back on the slider.
  loose.gameObject().AddComponent<engine::Rigidbody>();
  game().RestartLevel();
  EXPECT_EQ(DataMgr::gameState, GameState::GamePlaying);
  // An empty record can take two forms: no entry at all, or an entry with an empty list. The first
  // test also keeps begin() from being dereferenced on an empty map.
  EXPECT_TRUE(DataMgr::dic_putinSequence.empty() || DataMgr::dic_putinSequence.begin()->second.empty());
  for (auto& food : DataMgr::list_create_Foods) EXPECT_FALSE(food->isPutIn);
  // The food had raised this cell to 2; restart brings it back to 0 and frees its type.
  EXPECT_EQ(Cell(0).curPutInHeight, 0);
  EXPECT_EQ(Cell(0).putInType, putInType::none);
  EXPECT_EQ(FoodAt(0).transform().parent(), &DataMgr::dic_create_dish.at(0)->transform());
  EXPECT_EQ(loose.transform().parent(), game().foodslider.get());
  // Being back under the slider is not enough: the loose food must also stand at its record's own
  // position, here x 2.
  EXPECT_EQ(loose.transform().localPosition(), loose.data.locpos);
  EXPECT_FALSE(loose.gameObject().GetComponent<engine::Rigidbody>());
  // Nothing is left to undo.
  game().Reback();
  EXPECT_FALSE(FoodAt(0).isPutIn);
}

TEST_F(Rules, DragRestartReturnsFoodsToDishesAndTrayAndClearsTheTargets) {
  UseLevel(11, {Box(1, {0, 0, 0}, 4, kDrag), Dish(4, {0, 0, 0}, kDrag), Target(71, 0, {-1, 0.2f, 0}),
                Target(45, 1, {1, 0.2f, 0}), Food(71, putInType::small, 1, 0, {0, 0.12f, 0}, kDrag),
                Food(45, putInType::small, 1, -1, {2, 0, 0}, kDrag)});
  Play(11);
  Snap(FoodAt(0), *DataMgr::list_allDragModePutInTips[0]);
  Snap(FoodAt(1), *DataMgr::list_allDragModePutInTips[1]);
  // Filling both targets ended the level, so the state is set back to playing before the restart.
  DataMgr::gameState = GameState::GamePlaying;
  game().RestartLevel();
  EXPECT_EQ(DataMgr::DragModePutInSequenceIndex, 0);
  EXPECT_FALSE(DataMgr::list_allDragModePutInTips[0]->isPutIn);
  EXPECT_TRUE(DataMgr::list_allDragModePutInTips[0]->gameObject().activeSelf());
  // The step index is back at 0, so the target of step 1 is hidden again although it had been
  // reached before.
  EXPECT_FALSE(DataMgr::list_allDragModePutInTips[1]->gameObject().activeSelf());
  EXPECT_EQ(FoodAt(0).transform().parent(), &DataMgr::dic_create_dish.at(0)->transform());
  EXPECT_EQ(FoodAt(1).transform().parent(), game().foodTray.get());
}

TEST_F(Rules, UndoTakesOutTheLastFoodOfTheSelectedBoxAndLowersItsCells) {
  UseLevel(1, {Box(3, {0, 0, 0}, 4), Dish(4, {0, 0, 0}), Food(71, putInType::big, 2, 0),
               Food(71, putInType::big, 2, 0, {0.5f, 0.12f, 0})});
  Play(1);
  // A big food covers a whole group of cells, so the test passes every cell of group 0 and expects
  // them to rise and fall together.
  auto& group = BoxAt(0).checkPointManager->dic_bigPoint.at(0);
  std::vector<CheckPoint*> cells;
  for (auto& cell : group) cells.push_back(cell.get());
  Place(FoodAt(0), cells);
  Place(FoodAt(1), cells);
  // Two foods of height 2 stack from 0 to 2 to 4, the full height of the box. The assertion stops
  // the test if the stacking fails, as the undo checks would then mean nothing.
  for (CheckPoint* cell : cells) ASSERT_EQ(cell->curPutInHeight, 4);
  game().Reback();
  EXPECT_FALSE(FoodAt(1).isPutIn);
  EXPECT_TRUE(FoodAt(1).list_curPutInCheck.empty());
  for (CheckPoint* cell : cells) {
    // Undo takes the food's own height off, 4 - 2 = 2. The type stays big because the first food
    // is still in the cells, and turns to none only when they reach 0.
    EXPECT_EQ(cell->curPutInHeight, 2);
    EXPECT_EQ(cell->putInType, putInType::big);
  }
  EXPECT_EQ(FoodAt(1).transform().parent(), &DataMgr::dic_create_dish.at(0)->transform());
  game().Reback();
  for (CheckPoint* cell : cells) {
    EXPECT_EQ(cell->curPutInHeight, 0);
    EXPECT_EQ(cell->putInType, putInType::none);
  }
}

TEST_F(Rules, UndoNeverTakesACellBelowEmpty) {
  PlayClickLevel();
  Place(FoodAt(0), {&Cell(0)});
  Cell(0).curPutInHeight = 1;  // less than the food filled (its Height is 2)
  game().Reback();
  // Taking 2 from 1 would give -1; the height is held at 0, and the cell then counts as empty, so
  // its type is cleared too.
  EXPECT_EQ(Cell(0).curPutInHeight, 0);
  EXPECT_EQ(Cell(0).putInType, putInType::none);
}

TEST_F(Rules, UndoWithoutASelectedBoxOrWithNothingInItChangesNothing) {
  PlayClickLevel();
  // The lone box is selected, but nothing has been put into it yet, so there is no entry to undo.
  game().Reback();
  EXPECT_FALSE(FoodAt(0).isPutIn);
  Place(FoodAt(0), {&Cell(0)});
  // Undo works on the selected box. Without one the food stays in, and its cell keeps the height
  // of 2.
  DataMgr::curSeleteBox_Click = nullptr;
  game().Reback();
  EXPECT_TRUE(FoodAt(0).isPutIn);
  EXPECT_EQ(Cell(0).curPutInHeight, 2);
}

TEST_F(Rules, ReturnHomeDuringTheOpeningStopsItAndFreesInput) {
  UseLevel(1, {Box(1, {0, 0, 0}, 4), Box(2, {0, 1.2f, 0}, 4), Dish(4, {0, 0, 0}),
               Food(71, putInType::small, 1, 0)});
  Start(1);
  // Half a second in, the opening is still under way, so the return home has to cut it short.
  Wait(0.5f);
  game().putInModeDrag->isPlayBoxAni = true;  // as if a lift had been cut short
  game().putInModeDrag->isReycleBoxTop = true;
  game().ReturnHome();
  // A sequence left running would go on moving the camera and the level's objects behind the home
  // screen.
  EXPECT_FALSE(game().IsSequenceRunning(UIGame::kOpeningSequence));
  EXPECT_EQ(DataMgr::gameState, GameState::Start);
  // Both flags were set by hand above; left on, they would carry the interrupted lift into the
  // next level.
  EXPECT_FALSE(game().putInModeDrag->isPlayBoxAni);
  EXPECT_FALSE(game().putInModeDrag->isReycleBoxTop);
  EXPECT_FALSE(game().putInModeDrag->gameObject().activeSelf());
  EXPECT_FALSE(DataMgr::curSeleteBox_Click);
  const engine::Transform& camera = *game().GameCamera;
  EXPECT_NEAR(glm::distance(camera.position(), game().gamecamera_init_pos), 0, 1e-4);
  Frames(2);
  EXPECT_TRUE(ScreenActive("UIStart"));
  EXPECT_FALSE(bar());
  // At home only the boxes are built, so the two boxes are there while the food list is empty.
  EXPECT_EQ(DataMgr::list_create_Box.size(), 2u);  // the level's boxes behind the home screen
  EXPECT_TRUE(DataMgr::list_create_Foods.empty());
  // The camera stays in its start pose: the opening's glide does not go on.
  Wait(1);
  EXPECT_NEAR(glm::distance(camera.position(), game().gamecamera_init_pos), 0, 1e-4);
}

}  // namespace
}  // namespace flow_test
