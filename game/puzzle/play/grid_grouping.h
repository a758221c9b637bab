#pragma once
// The greedy grouping of a slot grid into horizontal pairs, vertical pairs and 2 by 2 groups,
// on plain cell data so that the box's grid and the level checker share one rule.
#include <map>
#include <vector>

struct GridCell {
  int row = 0;
  int col = 0;
  std::vector<int> open;  // open directions: 0 up, 1 down, 2 left, 3 right
  int hor = -1;           // horizontal pair number
  int ver = -1;           // vertical pair number
  int big = -1;           // 2 by 2 group number
  bool IsOpen(int direction) const;
};

struct GridGroups {
  // Number -> the cells (indexes into the input list) of each pair or group.
  std::map<int, std::vector<int>> hor, ver, big;
};

// One pass in list order. The first cell at a row and column is the one that groups; a later
// cell at the same place takes no part. Numbers already set are kept (the pass runs once).
GridGroups GroupGridCells(std::vector<GridCell>& cells);
