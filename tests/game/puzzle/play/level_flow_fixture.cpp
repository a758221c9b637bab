/*
 * Drives the whole game through a Harness and gives tests short cuts into its state. SetUp() fills
 * in missing screen templates before the first frames run, UseLevel() swaps in a level text before
 * Start() or Play() loads it, and Place() and Snap() write a finished move straight into the game
 * state. The accessors read the game's current objects, so they need a started level. TearDown()
 * undoes the text swaps, since those and the DataMgr fields outlive the harness.
 */
#include "game/puzzle/play/level_flow_fixture.h"

#include <cmath>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_base.h"
#include "game/core/ui_manager.h"
#include "game/puzzle/levels/level_text.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"
#include "game/puzzle/play/ui_guide_panel.h"
#include "game/puzzle/play/ui_main.h"
#include "game/startup/game_manager.h"
#include "game/tables/level_config.h"
#include "sdk/simulated_sdk.h"

namespace flow_test {

namespace {

// A screen that only shows: stands in for a pop-up whose template this build does not have.
class StandInScreen : public UIBase {
 public:
  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
};

template <class Screen>
void StandInFor(const std::string& name) {
  const std::string path = "Prefabs/UI/" + name;
  if (engine::Resources::LoadPrefab(path)) return;
  engine::Resources::RegisterPrefab(path, engine::Prefab::FromBuilder(
                                              [name](engine::Transform* parent) {
                                                // The builder runs later, after StandInFor() has
                                                // returned, so it holds its own copy of the name.
                                                auto* screen = engine::CreateUIObject(name, parent);
                                                screen->AddComponent<Screen>();
                                                return screen;
                                              },
                                              path));
}

}  // namespace

void LevelFlowTest::SetUp() {
  h = std::make_unique<testing_support::Harness>();
  // This one carries its real component, so its own logic runs on the bare object; the names below
  // get a screen that does nothing.
  StandInFor<UIGuidePanel3>("UIGuidePanel3");
  for (const char* name : {"UIGuidePanel", "UIGuidePanel2", "UIRewardsAniPanel", "UINewItemUnlocked", "UIDiy",
                           "UISignIn", "UISurprisedCoin"})
    StandInFor<StandInScreen>(name);
  h->Run("frames 2");
}

void LevelFlowTest::TearDown() {
  // The game goes first, so nothing is still running when its texts and static state change
  // underneath.
  h.reset();
  // The texts that a fixture stood in for come back.
  // Newest first, so a path stood in for twice gets back its first state; a text that was
  // only a file is unregistered, so the file serves again.
  for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it) {
    if (it->second)
      engine::Resources::RegisterText(it->first, *it->second);
    else
      engine::Resources::UnregisterText(it->first);
  }
  DataMgr::gameState = GameState::Start;
  DataMgr::curSeleteBox_Click = nullptr;
  DataMgr::curSeleteDish_Click = nullptr;
}

void LevelFlowTest::UseLevel(double level, const std::vector<ItemsData>& records) {
  const std::string path = UIGame::LevelTextPath(level);
  // The earlier text must be read before the next line overwrites it. An empty optional records
  // that nothing was registered.
  replaced_.emplace_back(path, engine::Resources::RegisteredText(path));
  engine::Resources::RegisterText(path, WriteLevelText(records));
}

// Takes the level's place in the level order, while UseLevel() takes its real number, so the two
// can differ for the same level.
void LevelFlowTest::Start(double level) {
  UIManager::Instance()->DestroyUI("UIStart");
  Frames(1);  // a home screen opened just now (by a return) runs its first step before it goes
  DataMgr::curLevel = level;
  DataMgr::gameState = GameState::GamePlaying;
  game().StartLevel();
}

void LevelFlowTest::Play(double level) {
  Start(level);
  Wait(2.5f);
  Frames(1);
}

void LevelFlowTest::Frames(int count) {
  h->Run("frames " + std::to_string(count));
}

void LevelFlowTest::Wait(float seconds) {
  // Time is counted at 60 frames a second and rounded up: 0.51 s is 30.6 and runs 31 frames. The
  // small subtraction keeps a product just above a whole number, through float rounding, from
  // costing an extra frame.
  Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-3)));
}

UIGame& LevelFlowTest::game() const {
  // Valid only while a UIGame exists; bar() returns a pointer instead, which the caller can test
  // for null.
  return *UIGame::Current();
}

UIMain* LevelFlowTest::bar() const {
  return UIMain::Current();
}

ObjItems& LevelFlowTest::FoodAt(size_t i) const {
  return *DataMgr::list_create_Foods.at(i);
}

ObjItems& LevelFlowTest::BoxAt(size_t i) const {
  return *DataMgr::list_create_Box.at(i);
}

CheckPoint& LevelFlowTest::Cell(int number, size_t box) const {
  return *BoxAt(box).checkPointManager->list_allSmallPoint.at(number);
}

// Does not check shape or room, so the caller must choose cells that fit.
void LevelFlowTest::Place(ObjItems& food, const std::vector<CheckPoint*>& cells, size_t box) {
  ObjItems& target = BoxAt(box);
  food.isPutIn = true;
  DataMgr::dic_putinSequence[&target.transform()].push_back(&food);
  for (CheckPoint* cell : cells) {
    food.list_curPutInCheck.push_back(cell);
    // Only an empty cell takes the food's shape; a filled one keeps the shape it has.
    if (cell->putInType == putInType::none) cell->putInType = food.data.putInType;
    // Each cell rises by the full height: a food of height 2 over a pair adds 2 to both cells.
    cell->curPutInHeight += food.data.Height;
  }
  food.transform().SetParent(&target.putInParent->transform(), true);
  // Runs last, so the win check sees the flags, heights and undo record of this move.
  game().CheckGameOver();
}

void LevelFlowTest::Snap(ObjItems& food, ObjItems& target) {
  target.isPutIn = true;
  food.isPutIn = true;
  // Targets have no undo list of their own here: the move is recorded under box 0, which must
  // exist, and no cell heights change.
  DataMgr::dic_putinSequence[&BoxAt(0).transform()].push_back(&food);
  food.transform().SetParent(&BoxAt(0).putInParent->transform(), true);
  game().CheckGameOver();
}

bool LevelFlowTest::ScreenActive(const std::string& name) const {
  return UIManager::Instance()->GetUIActive(name);
}

std::vector<std::string> LevelFlowTest::Events() const {
  return sdk_sim::SimulatedSdk::Current()->EventLines();
}

}  // namespace flow_test
