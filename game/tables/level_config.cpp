/*
 * Supplies the level order, keyed by id; adding a row also moves the last-level test in
 * UILevelPass::CloseStep.
 */
#include "game/tables/level_config.h"

constinit const Table<Class_LevelConfig> LevelConfig::list{"LevelConfig", &Class_LevelConfig::id,
                                                           &LevelConfig::Rows};

std::vector<Class_LevelConfig> LevelConfig::Rows() {
  return {
#include "game/tables/data/level_config.inc"
  };
}
