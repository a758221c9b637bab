/*
 * Supplies the box part rows, keyed by ID and built on first read.
 */
#include "game/tables/box_config.h"

constinit const Table<Class_BoxConfig> BoxConfig::list{"BoxConfig", &Class_BoxConfig::ID, &BoxConfig::Rows};

std::vector<Class_BoxConfig> BoxConfig::Rows() {
  return {
#include "game/tables/data/box_config.inc"
  };
}
