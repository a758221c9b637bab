#pragma once
// The component of a dish model: the grid in which the level editor arranges foods on it.
#include "engine/core/component.h"

// The chosen dish on the food slider is shown this much larger than its own size (the scale of
// its level record); the other dishes keep their own size.
inline constexpr float kChosenDishGrowth = 1.2f;

class DishItems : public engine::Component {
 public:
  int row = 3;
  int col = 2;
  ENGINE_FIELDS(DishItems, row, col)
};
