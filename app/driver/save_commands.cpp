// print-save: the player record as one JSON object, fields in file order.
#include <nlohmann/json.hpp>

#include "app/driver/driver.h"
#include "game/core/data_mgr.h"

namespace driver {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const AAA& a) {
  return Json{{"x", a.x}, {"y", a.y}, {"z", a.z}};
}
Json ToJson(const BoxSpriteData& s) {
  return Json{{"spriteIndex", s.spriteIndex}, {"Pos", ToJson(s.Pos)}, {"SclaePos", ToJson(s.SclaePos)}};
}
// Handles all types without an overload of their own and calls itself for the elements, so nested
// containers work. The plain overloads above win for their exact types and must stay declared
// before this template.
template <class T>
Json ToJson(const T& value) {
  // A string has begin() as well; without the exclusion it would be written as an array of
  // characters.
  if constexpr (requires { value.begin(); } && !std::is_same_v<T, std::string>) {
    if constexpr (requires { value.begin()->second; }) {
      Json obj = Json::object();
      // JSON keys must be strings, so the key is written as its own JSON text: the number 7
      // becomes "7", and a text key keeps its quotes as part of the key.
      for (auto& [k, v] : value) obj[nlohmann::json(k).dump()] = ToJson(v);
      return obj;
    } else {
      Json arr = Json::array();
      for (auto& v : value) arr.push_back(ToJson(v));
      return arr;
    }
  } else {
    return Json(value);
  }
}

void PrintSave(Driver& d, const Args&) {
  // The ordered JSON type keeps insertion order, so the fields appear in the order in which
  // VisitFields passes them.
  Json record = Json::object();
  PlayerData::VisitFields(DataMgr::playerData,
                          [&](const char* name, const auto& field) { record[name] = ToJson(field); });
  d.out() << record.dump() << "\n";
}

const bool registered = RegisterCommands({
    {"print-save", "", "prints the player record as one JSON object", 0, 0, PrintSave},
});

}  // namespace
}  // namespace driver
