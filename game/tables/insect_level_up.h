#pragma once
// An insect's level-up steps. Carried with the game's data; nothing reads it.
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_InsectLevelUp {
  double Level = 0;
  double NeedEXP = 0;
  double IsIntoIntAD = 0;
};

class InsectLevelUp {
 public:
  InsectLevelUp() = delete;
  static const Table<Class_InsectLevelUp> list;

 private:
  static std::vector<Class_InsectLevelUp> Rows();
};
