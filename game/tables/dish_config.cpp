/*
 * Supplies the dish model rows, keyed by ID; Rows runs once, when the table is first read.
 */
#include "game/tables/dish_config.h"

constinit const Table<Class_DishConfig> DishConfig::list{"DishConfig", &Class_DishConfig::ID,
                                                         &DishConfig::Rows};

std::vector<Class_DishConfig> DishConfig::Rows() {
  return {
#include "game/tables/data/dish_config.inc"
  };
}
