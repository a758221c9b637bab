/*
 * Supplies the insect level rows, keyed by Level, so each level may appear in only one row.
 */
#include "game/tables/insect_config.h"

constinit const Table<Class_InsectConfig> InsectConfig::list{"InsectConfig", &Class_InsectConfig::Level,
                                                             &InsectConfig::Rows};

std::vector<Class_InsectConfig> InsectConfig::Rows() {
  return {
#include "game/tables/data/insect_config.inc"
  };
}
