#pragma once
// The box parts; a part's model is "Prefabs/Model/Box/" + PrefabsName. Slot colorN holds the
// colour option (a BoxColorConfig key) behind colour button N - 1 of the decoration screen; -1 = none.
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_BoxConfig {
  double ID = 0;
  std::string PrefabsName;
  double color1 = 0;
  double color2 = 0;
  double color3 = 0;
  double color4 = 0;
  double color5 = 0;
  double color6 = 0;
  double color7 = 0;
  double color8 = 0;
  double color9 = 0;
  double color10 = 0;
  double color11 = 0;
  double color12 = 0;
  double color13 = 0;
};

class BoxConfig {
 public:
  BoxConfig() = delete;
  static const Table<Class_BoxConfig> list;

 private:
  static std::vector<Class_BoxConfig> Rows();
};
