#pragma once
// The colour options of a box part: the ColorMaterialsConfig rows for its lid and its body.
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_BoxColorConfig {
  double index = 0;
  double topColor = 0;
  double bodyColor = 0;
};

class BoxColorConfig {
 public:
  BoxColorConfig() = delete;
  static const Table<Class_BoxColorConfig> list;

 private:
  static std::vector<Class_BoxColorConfig> Rows();
};
