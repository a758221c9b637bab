#pragma once
// The level order: the level number the player sees (id) and the level data it plays
// (RealLevel, the N of "Data/LevelN"). The row count is the number of levels.
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_LevelConfig {
  double id = 0;
  double RealLevel = 0;
};

class LevelConfig {
 public:
  LevelConfig() = delete;
  static const Table<Class_LevelConfig> list;

 private:
  static std::vector<Class_LevelConfig> Rows();
};
