#pragma once
// Where the level editor arranges the foods of one kind on their dish, by the dish's grid.
#include <vector>

#include "engine/math/types.h"

namespace dish_layout {

// The slot offsets (x, z) on the dish's local plane for `foods` foods on a dish of `row` by
// `col` with local scale x and z; empty for a grid shape that has no slots (also a zero grid).
std::vector<engine::Vector2> Slots(int row, int col, int foods, float scaleX, float scaleZ);

// The local position of the k-th food (from 0): its slot, stacked in layers a quarter of the
// first food's height `firstHeight` apart, 0.1 above the dish. Nullopt-like: returns false
// when the dish has no slots.
bool FoodPosition(int row, int col, int foods, float scaleX, float scaleZ, float firstHeight, int k,
                  engine::Vector3& out);

// A uniform value in [lo, hi], or the middle when the range is inverted (a food larger than
// its dish).
float RangeOrMiddle(float lo, float hi);

}  // namespace dish_layout
