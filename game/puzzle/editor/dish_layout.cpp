/*
 * Turns a dish's grid shape and food count into local positions for its foods. Slots picks the
 * offsets in the dish's plane, and FoodPosition takes the k-th food's slot from it and adds a
 * layer height. Grids other than 1x1, 1x2, 1x3 and 2x3 have no slots.
 */
#include "game/puzzle/editor/dish_layout.h"

#include <algorithm>

#include "engine/platform/random.h"

namespace dish_layout {

std::vector<engine::Vector2> Slots(int row, int col, int foods, float X, float Z) {
  if (row <= 0 || col <= 0 || foods <= 0) return {};
  const int n = std::min(foods, row * col);
  using V = engine::Vector2;
  if (row == 1 && col == 1) return {V(0, 0)};
  if (row == 1 && col == 2) return {V(-Z / 4, 0), V(Z / 4, 0)};
  if (row == 1 && col == 3) {
    if (n == 1) return {V(0, 0)};
    if (n == 2) return {V(-Z / 4, 0), V(Z / 4, 0)};
    return {V(-Z / 3, 0), V(0, 0), V(Z / 3, 0)};
  }
  if (row == 2 && col == 3) {
    const V back[3] = {V(-X / 3, Z / 4), V(0, Z / 4), V(X / 3, Z / 4)};
    switch (n) {
      case 1:
        return {V(0, 0)};
      case 2:
        return {V(-X / 4, 0), V(X / 4, 0)};
      case 3:
        return {V(-X / 3, 0), V(0, 0), V(X / 3, 0)};
      // From four foods on, the back row is filled with three and the remainder is centred in the
      // front row at -Z/4.
      case 4:
        return {back[0], back[1], back[2], V(0, -Z / 4)};
      case 5:
        return {back[0], back[1], back[2], V(-X / 4, -Z / 4), V(X / 4, -Z / 4)};
      default:
        return {back[0], back[1], back[2], V(-X / 3, -Z / 4), V(0, -Z / 4), V(X / 3, -Z / 4)};
    }
  }
  return {};
}

bool FoodPosition(int row, int col, int foods, float X, float Z, float firstHeight, int k,
                  engine::Vector3& out) {
  const std::vector<engine::Vector2> slots = Slots(row, col, foods, X, Z);
  if (slots.empty()) return false;
  // Layers are counted by the slots in use, so that a full dish starts its next layer.
  const int n = std::min(foods, row * col);
  // On a 1x3 dish with 7 foods, n is 3, so k = 4 takes slot 1 in layer 1, at height 0.1 + 0.25 *
  // firstHeight.
  const engine::Vector2 slot = slots[static_cast<size_t>(k) % slots.size()];
  out = {slot.x, 0.1f + firstHeight * 0.25f * static_cast<float>(k / n), slot.y};
  return true;
}

float RangeOrMiddle(float lo, float hi) {
  if (lo > hi) return (lo + hi) / 2;
  return engine::Random::Range(lo, hi);
}

}  // namespace dish_layout
