#pragma once
// The two tip objects' models. Carried with the game's data; nothing reads it.
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_OtherConfig {
  double ID = 0;
  std::string PrefabsName;
};

class OtherConfig {
 public:
  OtherConfig() = delete;
  static const Table<Class_OtherConfig> list;

 private:
  static std::vector<Class_OtherConfig> Rows();
};
