#pragma once
// The unlock progress after a finished level: whether the new-item pop-up opens (isactive 1),
// the progress in percent before and after the level, and the item ("Image/UnlockSprite/" + spritename).
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_NextUnlockConfig {
  double level = 0;
  double isactive = 0;
  double startprogress = 0;
  double endprogress = 0;
  std::string spritename;
};

class NextUnlockConfig {
 public:
  NextUnlockConfig() = delete;
  static const Table<Class_NextUnlockConfig> list;

 private:
  static std::vector<Class_NextUnlockConfig> Rows();
};
