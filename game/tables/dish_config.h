#pragma once
// The dish models; a dish's model is "Prefabs/Model/Dish/" + PrefabsName.
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_DishConfig {
  double ID = 0;
  std::string PrefabsName;
};

class DishConfig {
 public:
  DishConfig() = delete;
  static const Table<Class_DishConfig> list;

 private:
  static std::vector<Class_DishConfig> Rows();
};
