#pragma once
// The material lists a box renderer can wear: names separated by "|", each a material under
// "Prefabs/Model/Materials/".
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_ColorMaterialsConfig {
  double colorIndex = 0;
  std::string materialsNames;
};

class ColorMaterialsConfig {
 public:
  ColorMaterialsConfig() = delete;
  static const Table<Class_ColorMaterialsConfig> list;

 private:
  static std::vector<Class_ColorMaterialsConfig> Rows();
};
