#pragma once
// The component of a dish model: the grid in which the level editor arranges foods on it.
#include "engine/core/component.h"

class DishItems : public engine::Component {
 public:
  int row = 3;
  int col = 2;
  ENGINE_FIELDS(DishItems, row, col)
  bool WantsFrameUpdates() const override { return false; }
};
