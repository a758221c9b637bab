#pragma once
// An insect's level-up steps, second version. Carried with the game's data; nothing reads it.
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_InsectLevelUpConfig {
  double Level = 0;
  double NeedEXP = 0;
  double IsIntoIntAD = 0;
};

class InsectLevelUpConfig {
 public:
  InsectLevelUpConfig() = delete;
  static const Table<Class_InsectLevelUpConfig> list;

 private:
  static std::vector<Class_InsectLevelUpConfig> Rows();
};
