#pragma once
// Proves a level text sound: it reads with the game's reader, every model exists, every food
// fits the slot shape it is placed with, the mode's rules hold, the level can be played on
// screen (level_geometry.h: everything in view and within reach at the camera's play pose,
// every target on its food's cells), and a complete solution exists (click mode: every food
// placed in the boxes' slot grids by the put-in rules; drag mode: every target filled by a
// matching food, step by step).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/levels/items_data.h"

// One move of a solution. Click mode: a food of `kind` put into box `box` (from 0) at the cells
// `cells` (child numbers of its grid; the first is the one to touch), or dropped loose there.
// Drag mode: the placeable food `food` (its position among the level's placeable foods, in
// text order) dragged onto the target `target` (its position among the targets).
struct LevelMove {
  int kind = 0;
  int box = 0;
  putInType shape = putInType::none;
  std::vector<int> cells;
  int food = -1;
  int target = -1;
};

struct LevelCheckReport {
  std::vector<std::string> errors;
  modeType mode = modeType::clickmode;
  int boxes = 0;
  int foods = 0;                      // placeable foods (fixed foods not counted)
  int targets = 0;                    // drag-mode targets
  std::vector<std::string> solution;  // one line per move, when one was found
  std::vector<LevelMove> moves;       // the same moves, for a player to make
  // How easily a careless player gets stuck (click mode): the share of play-outs, each food put
  // at random into a place that takes it, that end with a food that fits nowhere. 0 when any
  // order of placements wins.
  double stuckShare = 0;
  bool ok() const { return errors.empty(); }
  // "click, 1 box, 6 foods, solution 6 moves" (or the first error).
  std::string Summary() const;
};

// `realLevel` is the level text's number; a few numbers carry the tutorials' extra rules
// (1 and 1000: one click-mode box of four cells or more and two dishes or more; 7: two boxes
// or more; 25: drag mode with targets). Pass 0 for none.
LevelCheckReport CheckLevelText(const std::string& text, int realLevel);
LevelCheckReport CheckLevelRecords(const std::vector<ItemsData>& records, int realLevel);
// A level the game ships: as CheckLevelText, and when that holds, the framing rules too (the box
// in play fills most of the width, each box of a stack can be tapped; level_geometry.h).
LevelCheckReport CheckShippedLevelText(const std::string& text, int realLevel);
// The rules and a solution only, without laying the level out on screen: for a level that is
// already being played (the player's own scene must not be touched).
LevelCheckReport SolveLevelText(const std::string& text);

// The name of a level text file, "Level<N>.txt".
struct LevelFileName {
  bool isLevel = false;       // the name has the form Level<digits>.txt
  std::optional<int> number;  // N, unless it is too large for a level number
};
LevelFileName ParseLevelFileName(std::string_view fileName);
