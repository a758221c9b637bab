/*
 * Both readers look up one member of a reply and convert it, answering nullopt for a non-object, a
 * missing key or an unfit value instead of throwing.
 */
#include "game/online/backend/json_read.h"

#include <charconv>

#include "engine/net/outside_json.h"

namespace QuarnelFW {

std::optional<int64_t> JsonInt(const nlohmann::json& object, const std::string& key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  // Ruled out before the casts below, because converting a double outside the int64 range is
  // undefined.
  if (engine::IsBeyondInt64(*it)) return std::nullopt;
  if (it->is_number_integer()) return it->get<int64_t>();
  if (it->is_number_float()) {
    double v = it->get<double>();
    // 3.0 equals its truncated self and reads as 3; 3.5 truncates to 3, differs and is refused.
    if (v == static_cast<double>(static_cast<int64_t>(v))) return static_cast<int64_t>(v);
    return std::nullopt;
  }
  if (it->is_string()) {
    const std::string& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text: "12" gives 12, "12a" gives nullopt.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
  }
  return std::nullopt;
}

std::optional<std::string> JsonText(const nlohmann::json& object, const std::string& key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  if (it->is_number() || it->is_boolean()) return it->dump();
  return std::nullopt;
}

}  // namespace QuarnelFW
