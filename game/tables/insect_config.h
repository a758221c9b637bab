#pragma once
// An insect's levels. Carried with the game's data; nothing reads it.
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_InsectConfig {
  double Level = 0;
  double EXP = 0;
  double MoveTime = 0;
};

class InsectConfig {
 public:
  InsectConfig() = delete;
  static const Table<Class_InsectConfig> list;

 private:
  static std::vector<Class_InsectConfig> Rows();
};
