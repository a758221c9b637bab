/*
 * Supplies the food model rows, keyed by ID; walking the list keeps the order of the data.
 */
#include "game/tables/food_config.h"

constinit const Table<Class_FoodConfig> FoodConfig::list{"FoodConfig", &Class_FoodConfig::ID,
                                                         &FoodConfig::Rows};

std::vector<Class_FoodConfig> FoodConfig::Rows() {
  return {
#include "game/tables/data/food_config.inc"
  };
}
