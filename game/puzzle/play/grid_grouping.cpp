/*
 * Groups cells greedily in a single pass, writing the numbers into the cells and returning the
 * member indexes. The three kinds are independent: a cell can be in one horizontal pair, one
 * vertical pair and one 2 by 2 group at once.
 */
#include "game/puzzle/play/grid_grouping.h"

#include <algorithm>

namespace {
constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3;
}

bool GridCell::IsOpen(int direction) const {
  return std::find(open.begin(), open.end(), direction) != open.end();
}

GridGroups GroupGridCells(std::vector<GridCell>& cells) {
  std::map<int, std::map<int, int>> at;  // row, column -> first cell there
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) at[cells[i].row].try_emplace(cells[i].col, i);
  auto find = [&](int r, int c) -> GridCell* {
    auto row = at.find(r);
    if (row == at.end()) return nullptr;
    auto it = row->second.find(c);
    return it == row->second.end() ? nullptr : &cells[it->second];
  };
  // Pointer arithmetic gives the index; it holds because the vector is not resized during the
  // pass.
  auto indexOf = [&](const GridCell* cell) { return static_cast<int>(cell - cells.data()); };

  GridGroups groups;
  int hor = 0, ver = 0, big = 0;
  for (const GridCell& listed : cells) {
    GridCell* a = find(listed.row, listed.col);
    const int r = a->row, c = a->col;
    GridCell* right = find(r, c + 1);
    // Example: in a row of three open cells, columns 0 and 1 become pair 0; cell 1 is then taken,
    // so column 2 stays at -1.
    if (a->hor == -1 && right && right->hor == -1 && a->IsOpen(kRight)) {
      a->hor = right->hor = hor;
      groups.hor[hor++] = {indexOf(a), indexOf(right)};
    }
    GridCell* below = find(r + 1, c);
    if (a->ver == -1 && below && below->ver == -1 && a->IsOpen(kDown)) {
      a->ver = below->ver = ver;
      groups.ver[ver++] = {indexOf(a), indexOf(below)};
    }
    GridCell* diagonal = find(r + 1, c + 1);
    // Two opposite corners cover all four inner edges: this cell's right and down, and the
    // diagonal's up and left.
    if (a->big == -1 && right && below && diagonal && right->big == -1 && below->big == -1 &&
        diagonal->big == -1 && a->IsOpen(kDown) && a->IsOpen(kRight) && diagonal->IsOpen(kUp) &&
        diagonal->IsOpen(kLeft)) {
      a->big = right->big = below->big = diagonal->big = big;
      groups.big[big++] = {indexOf(a), indexOf(right), indexOf(below), indexOf(diagonal)};
    }
  }
  return groups;
}
