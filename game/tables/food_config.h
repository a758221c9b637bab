#pragma once
// The food models a level can place; a food's model is "Prefabs/Model/Food/" + PrefabsName.
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_FoodConfig {
  double ID = 0;
  std::string PrefabsName;
};

class FoodConfig {
 public:
  FoodConfig() = delete;
  static const Table<Class_FoodConfig> list;

 private:
  static std::vector<Class_FoodConfig> Rows();
};
