/*
 * Supplies the second set of level-up rows, held in a table separate from InsectLevelUp and keyed
 * by Level.
 */
#include "game/tables/insect_level_up_config.h"

constinit const Table<Class_InsectLevelUpConfig> InsectLevelUpConfig::list{
    "InsectLevelUpConfig", &Class_InsectLevelUpConfig::Level, &InsectLevelUpConfig::Rows};

std::vector<Class_InsectLevelUpConfig> InsectLevelUpConfig::Rows() {
  return {
#include "game/tables/data/insect_level_up_config.inc"
  };
}
