#pragma once
// The whole game, headless, with fixture levels: the home screen, the level controller, the
// in-level bar and the put-in panel as the play scene holds them. A fixture level stands in for
// the text of a level's real number for the length of one test.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/puzzle/levels/items_data.h"
#include "support/harness.h"

class ObjItems;
class UIGame;
class UIMain;
class CheckPoint;

namespace flow_test {

class LevelFlowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // `records` become the text of level `level` (by its real number) for this test.
  void UseLevel(double level, const std::vector<ItemsData>& records);
  // Starts `level` as the home screen's start button does.
  void Start(double level);
  // Starts `level` and runs its opening to the end: the player may act.
  void Play(double level);
  void Frames(int count);
  void Wait(float seconds);
  std::string Run(const std::string& commands) { return h->Output(commands); }

  UIGame& game() const;
  UIMain* bar() const;
  ObjItems& FoodAt(size_t i) const;
  ObjItems& BoxAt(size_t i) const;
  CheckPoint& Cell(int number, size_t box = 0) const;
  // Puts a food into cells the way a placement does (marked, recorded for undo, heights up),
  // without the motion, then runs the win check.
  void Place(ObjItems& food, const std::vector<CheckPoint*>& cells, size_t box = 0);
  // Fills a drag-mode target with a food as a snap does, then runs the win check.
  void Snap(ObjItems& food, ObjItems& target);
  bool ScreenActive(const std::string& name) const;
  std::vector<std::string> Events() const;

  std::unique_ptr<testing_support::Harness> h;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> replaced_;
};

}  // namespace flow_test
