/*
 * Supplies the tip object model rows, keyed by ID; constinit makes the list usable during static
 * initialisation.
 */
#include "game/tables/other_config.h"

constinit const Table<Class_OtherConfig> OtherConfig::list{"OtherConfig", &Class_OtherConfig::ID,
                                                           &OtherConfig::Rows};

std::vector<Class_OtherConfig> OtherConfig::Rows() {
  return {
#include "game/tables/data/other_config.inc"
  };
}
