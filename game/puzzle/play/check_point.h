#pragma once
// One slot cell of a box: its place in the grid, its walls, and what it holds while a level
// runs (the shape of the foods stacked in it and the layers they fill).
#include <vector>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "game/puzzle/levels/puzzle_types.h"

// Which sides of a cell are open. Directions: 0 up (row - 1), 1 down (row + 1),
// 2 left (column - 1), 3 right (column + 1).
enum class checkPointBaffleType : int32_t {
  AllOpen = 0,
  UpOpen = 1,
  DownOpen = 2,
  LeftOpen = 3,
  RightOpen = 4,
  UpDownOpen = 5,
  LeftRightOpen = 6,
  UpLeftOpen = 7,
  UpRightOpen = 8,
  DownLeftOpen = 9,
  DownRightOpen = 10,
  UpLeftRightOpen = 11,
  DownLeftRightOpen = 12,
  UpDownLeftOpen = 13,
  UpDownRightOpen = 14,
  NoneOpen = 15,
};

namespace baffle {
constexpr int kUp = 0;
constexpr int kDown = 1;
constexpr int kLeft = 2;
constexpr int kRight = 3;
// The open directions of a wall type, in the order up, down, left, right.
std::vector<int> OpenDirections(checkPointBaffleType type);
// The wall type whose open directions are exactly these.
checkPointBaffleType FromOpenSides(bool up, bool down, bool left, bool right);
}  // namespace baffle

class CheckPoint : public engine::Component {
 public:
  int curPutInHeight = 0;  // layers filled so far
  ::putInType putInType = ::putInType::none;
  engine::Vector3 locpos{0, 0, 0};  // local position, recorded when the grid is authored
  int row = 0;
  int col = 0;
  int smallIndex = -1;  // number as a single cell: the child position under the cell parent
  int midIndex_hor = -1;
  int midIndex_ver = -1;
  int bigIndex = -1;
  // A new cell is walled on every side until its walls are authored.
  ::checkPointBaffleType checkPointBaffleType = ::checkPointBaffleType::NoneOpen;
  std::vector<int> list_CanThroughPath;  // derived from the wall type

  ENGINE_FIELDS(CheckPoint, curPutInHeight, putInType, locpos, row, col, smallIndex, midIndex_hor,
                midIndex_ver, bigIndex, checkPointBaffleType, list_CanThroughPath)

  // All four numbers -1, height 0, empty.
  void Init();
  // Height 0, empty; pairs and groups stay.
  void RestartInit();
  // Sets the walls and the open directions that follow from them.
  void SetBaffleType(::checkPointBaffleType type);
  bool IsOpen(int direction) const;
  // A cell made from a template without its direction list derives it from its walls.
  void Awake() override;

};
