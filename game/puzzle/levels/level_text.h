#pragma once
// The level text: one record of 17 comma-separated fields per object, each record ended by
// "$" and a line feed, the last by "$" alone. Vectors are "x|y|z"; booleans 0 or 1.
//
// The reader is strict: a byte-order mark and CRLF line ends are accepted, pieces that are
// blank are skipped, but a record with fewer than 17 fields, a number that does not parse or
// a model id that its table does not hold makes the whole text invalid.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/levels/items_data.h"

struct LevelTextResult {
  std::vector<ItemsData> records;
  std::string error;  // empty when the text is valid
  bool ok() const { return error.empty(); }
};

// Parses the records without looking at the model tables.
LevelTextResult ParseLevelText(std::string_view text);

// Parses and checks every record's model id against its table (BoxConfig for boxes,
// DishConfig for dishes, FoodConfig for foods and drag-mode targets).
LevelTextResult ReadLevelText(std::string_view text);

// The table error for one record, or "" when its id is known.
std::string CheckModelId(const ItemsData& record);

// Writes the records as the level text. With a mode, every record carries that mode.
std::string WriteLevelText(const std::vector<ItemsData>& records,
                           std::optional<modeType> mode = std::nullopt);
