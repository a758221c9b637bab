#pragma once
// A small play scene for the put-in panel: the play camera, a canvas with the full-screen
// panel, the level controller's anchors, and a level built from records with the real models.
// Input goes through the engine's pointer path at screen points, as a player's finger would.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/types.h"
#include "engine/platform/temp_folder.h"
#include "game/puzzle/levels/items_data.h"
#include "sdk/simulated_sdk.h"

class ObjItems;
class UIGame;
class PutInModeDragPanel;
class CheckPoint;

namespace putin_test {

// Records of a fixture level.
ItemsData Box(int boxId, engine::Vector3 locpos, int height, modeType mode = modeType::clickmode);
ItemsData Dish(int dishId, engine::Vector3 locpos, modeType mode = modeType::clickmode);
// A food on the dish of ordinal `dish` (-1: loose on the slider or tray).
ItemsData Food(int foodId, putInType shape, int height, int dish, engine::Vector3 locpos = {0, 0.12f, 0},
               modeType mode = modeType::clickmode);
ItemsData Target(int foodId, int step, engine::Vector3 locpos);

// Level texts stood in for a test; each path gets back what was registered there before (or
// nothing) when this goes, so later tests read the shipped levels again.
class StandInTexts {
 public:
  StandInTexts() = default;
  StandInTexts(const StandInTexts&) = delete;
  StandInTexts& operator=(const StandInTexts&) = delete;
  ~StandInTexts();
  void Register(const std::string& path, std::string text);

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> before_;
};

class PutInTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads the records as the current level (game state playing) and lays them out the way
  // the level controller does: boxes at their records, dishes and foods on the slider or tray,
  // targets in the first box; a one-box level has its box selected.
  void Load(const std::vector<ItemsData>& records);

  void Frames(int count);
  void Wait(float seconds);
  engine::Vector2 ScreenOf(const engine::Vector3& world) const;
  // Press and release at one point (no drag).
  void Tap(const engine::Vector2& at);
  void TapWorld(const engine::Vector3& world) { Tap(ScreenOf(world)); }
  // Press, move along the points one frame each, release.
  void Drag(const std::vector<engine::Vector2>& path);

  // Selects a dish by tapping it, as a player would.
  void ChooseDish(int ordinal);
  // The cell of the first box (or `box`) with this child number.
  CheckPoint& Cell(int number, ObjItems* box = nullptr) const;
  ObjItems& FoodAt(size_t i) const;
  int Placed() const;

  TempFolder dir;
  std::optional<StandInTexts> texts;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<sdk_sim::SimulatedSdk> sdk;
  UIGame* game = nullptr;
  PutInModeDragPanel* panel = nullptr;
  int winChecks = 0;
};

}  // namespace putin_test
