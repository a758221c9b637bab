/*
 * Loads the text table from its JSON asset into a map from key to language column to text, and
 * answers lookups from that map. Rows reads the asset on its first call and keeps the result for
 * the life of the program. Find and Keys both go through it, so either can be the call that raises
 * the asset error. Find turns the language index into a column name before it picks the text.
 */
#include "game/menus/screen_texts.h"

#include <map>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_json.h"
#include "engine/assets/resources.h"
#include "game/core/interface_language.h"

namespace {

constexpr const char* kColumns[] = {"CN", "TW", "EN", "VN", "RU", "ES", "KR", "ID", "DE", "TH", "JP", "FR"};

using Row = std::map<std::string, std::string>;  // language column to text

// Every key must carry all twelve columns, so that no language shows a gap at run time.
std::map<std::string, Row> Read() {
  const std::string source = std::string(ScreenTexts::kResource) + ".json";
  auto text = engine::Resources::LoadText(ScreenTexts::kResource);
  if (!text) throw engine::AssetError(source + ": missing");
  const engine::Json document = engine::ParseAssetJson(*text, source);
  if (!document.is_object()) throw engine::AssetError(source + ": not an object of text keys");
  std::map<std::string, Row> rows;
  for (const auto& [key, columns] : document.items()) {
    Row& row = rows[key];
    for (const char* column : kColumns) {
      auto cell = columns.is_object() ? columns.find(column) : columns.end();
      // The end test has to come first, since a missing member has no value to inspect. A row that
      // is not an object fails here too, because its iterator starts out as the end.
      if (cell == columns.end() || !cell->is_string())
        throw engine::AssetError(source + ": \"" + key + "\" has no " + column + " text");
      row[column] = cell->get<std::string>();
    }
  }
  return rows;
}

const std::map<std::string, Row>& Rows() {
  // If Read throws, the static stays uninitialised and the next call reads the asset again.
  static const std::map<std::string, Row> rows = Read();
  return rows;
}

// The column of a language index; Italian, Portuguese and unknown indexes read English.
const char* ColumnOf(int language) {
  switch (static_cast<DomainAbbreviation>(language)) {
    case DomainAbbreviation::CN:
    case DomainAbbreviation::TW:
    case DomainAbbreviation::VN:
    case DomainAbbreviation::RU:
    case DomainAbbreviation::KR:
    case DomainAbbreviation::DE:
    case DomainAbbreviation::TH:
    case DomainAbbreviation::JP:
    case DomainAbbreviation::ID:
    case DomainAbbreviation::ES:
    case DomainAbbreviation::FR:
      return DomainAbbreviationName(language);
    default:
      return "EN";
  }
}

}  // namespace

std::optional<std::string> ScreenTexts::Find(const std::string& key, int language) {
  auto row = Rows().find(key);
  if (row == Rows().end()) return std::nullopt;
  // The at call throws for a column the row lacks, so each name ColumnOf returns must be spelled
  // as in kColumns.
  return row->second.at(ColumnOf(language));
}

std::vector<std::string> ScreenTexts::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, row] : Rows()) keys.push_back(key);
  return keys;
}
