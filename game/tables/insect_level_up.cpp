/*
 * Supplies the level-up rows, keyed by Level; the table indexes them when it is first read.
 */
#include "game/tables/insect_level_up.h"

constinit const Table<Class_InsectLevelUp> InsectLevelUp::list{"InsectLevelUp", &Class_InsectLevelUp::Level,
                                                               &InsectLevelUp::Rows};

std::vector<Class_InsectLevelUp> InsectLevelUp::Rows() {
  return {
#include "game/tables/data/insect_level_up.inc"
  };
}
