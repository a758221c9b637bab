#pragma once
// One record of a level text: one box, dish, food or drag-mode target. The field order is
// the order of the text's fields.
#include "engine/core/component.h"
#include "engine/math/types.h"
#include "game/puzzle/levels/puzzle_types.h"

struct ItemsData {
  modeType modeTpye = modeType::clickmode;  // the first record's value is the level's mode
  itemType type = itemType::box;
  int index = 0;      // model id: BoxConfig, DishConfig or FoodConfig (foods: also the kind)
  int dishindex = 0;  // the editor's dish model for this food; play does not use it
  engine::Vector3 scale{1, 1, 1};
  engine::Vector3 locpos{0, 0, 0};
  engine::Vector3 anglepos{0, 0, 0};  // world Euler angles in degrees
  bool ispermanent = false;           // a fixed food that belongs to the box's picture
  bool isputinranmode = false;        // editor only: random spot on its dish
  ::putInType putInType = ::putInType::none;
  int Height = 0;                 // box: inner height in layers; food: layers it fills per cell
  int DragModePutInSequence = 0;  // drag-mode target: its step, played in ascending order
  engine::Vector3 putinAnglepos{0, 0, 0};
  int boxBuckleIndex = 0;               // box: the clasp group in use
  int isHadDish = 0;                    // food: 1 = loose on the slider or tray, 0 = on a dish
  int independentDishIndex = -1;        // dish: its ordinal among the level's dishes
  int independentFoodParentIndex = -1;  // food: the ordinal of its dish, -1 for none

  friend bool operator==(const ItemsData&, const ItemsData&) = default;

  ENGINE_FIELDS(ItemsData, modeTpye, type, index, dishindex, scale, locpos, anglepos, ispermanent,
                isputinranmode, putInType, Height, DragModePutInSequence, putinAnglepos, boxBuckleIndex,
                isHadDish, independentDishIndex, independentFoodParentIndex)
};
