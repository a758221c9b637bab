#pragma once
// The kinds of level objects, the play modes and the slot shapes. All three are stored as
// 32-bit integers in the level text; a value outside the listed ones is kept as read.
#include <cstdint>

#include "game/core/mode_type.h"  // modeType: clickmode 0, Dragmode 1

// Kind of a level object. Any value other than box, food and dish is a drag-mode target.
enum class itemType : int32_t { box = 0, food = 1, dish = 2, dragModeTips = 3 };

// The slot shape a food needs, and what a slot cell holds.
//   anyOne  dropped loose into the box        small   one cell
//   midHor  a horizontal pair of cells        midVer  a vertical pair
//   big     a 2 by 2 group                    none    a food: no shape; a cell: empty
enum class putInType : int32_t { anyOne = 0, small = 1, midHor = 2, midVer = 3, big = 4, none = 5 };

// The effective kind of a record: anything that is not a box, food or dish is a target.
inline itemType KindOf(itemType type) {
  switch (type) {
    case itemType::box:
    case itemType::food:
    case itemType::dish:
      return type;
    default:
      return itemType::dragModeTips;
  }
}
