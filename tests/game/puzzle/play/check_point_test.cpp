/*
 * Checks a cell straight after creation: empty, closed on every side, and belonging to no pair or
 * group.
 */
#include "game/puzzle/play/check_point.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

TEST(CheckPointTest, ANewCellIsEmptyAndClosedOnEverySide) {
  engine::Engine engine;
  auto* cell = engine::GameObject::Create("cell")->AddComponent<CheckPoint>();
  EXPECT_EQ(cell->checkPointBaffleType, checkPointBaffleType::NoneOpen);
  EXPECT_TRUE(cell->list_CanThroughPath.empty());
  for (int direction : {baffle::kUp, baffle::kDown, baffle::kLeft, baffle::kRight})
    EXPECT_FALSE(cell->IsOpen(direction)) << direction;
  EXPECT_EQ(cell->putInType, putInType::none);
  EXPECT_EQ(cell->curPutInHeight, 0);
  // The indices start at -1 because 0 is a real number: the first cell, pair and group all use it.
  EXPECT_EQ(cell->smallIndex, -1);
  EXPECT_EQ(cell->midIndex_hor, -1);
  EXPECT_EQ(cell->midIndex_ver, -1);
  EXPECT_EQ(cell->bigIndex, -1);
}

}  // namespace
