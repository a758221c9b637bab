// The model-id check of the level reader: every record names a row of its model table.
#include "engine/core/text.h"
#include "game/puzzle/levels/level_text.h"
#include "game/tables/box_config.h"
#include "game/tables/dish_config.h"
#include "game/tables/food_config.h"

std::string CheckModelId(const ItemsData& record) {
  const char* table = nullptr;
  bool known = false;
  switch (KindOf(record.type)) {
    case itemType::box:
      table = "BoxConfig";
      known = BoxConfig::list.Contains(record.index);
      break;
    case itemType::dish:
      table = "DishConfig";
      known = DishConfig::list.Contains(record.index);
      break;
    default:
      table = "FoodConfig";
      known = FoodConfig::list.Contains(record.index);
      break;
  }
  if (known) return "";
  return "model id " + engine::ToText(record.index) + " is not in " + table;
}
