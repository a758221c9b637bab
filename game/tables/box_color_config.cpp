/*
 * Supplies the colour option rows, keyed by index, the value that box part slots hold.
 */
#include "game/tables/box_color_config.h"

constinit const Table<Class_BoxColorConfig> BoxColorConfig::list{
    "BoxColorConfig", &Class_BoxColorConfig::index, &BoxColorConfig::Rows};

std::vector<Class_BoxColorConfig> BoxColorConfig::Rows() {
  return {
#include "game/tables/data/box_color_config.inc"
  };
}
