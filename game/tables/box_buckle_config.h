#pragma once
// The clasp models. Carried with the game's data; nothing reads it.
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_BoxBuckleConfig {
  double ID = 0;
  std::string PrefabsName;
};

class BoxBuckleConfig {
 public:
  BoxBuckleConfig() = delete;
  static const Table<Class_BoxBuckleConfig> list;

 private:
  static std::vector<Class_BoxBuckleConfig> Rows();
};
