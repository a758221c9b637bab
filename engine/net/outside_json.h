#pragma once
// JSON that comes from outside the program (server replies, downloaded files, settings) is read
// with a nesting limit: a few hundred bytes of brackets would otherwise build a value so deep
// that copying or printing it overflows the stack. The limit is enforced while parsing, so no
// deep value is ever built. Optionally, numbers that no 64-bit integer can hold (1e19, 2^64)
// are refused too, for texts whose numbers are all counts, codes and times.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

struct OutsideJsonRules {
  int maxDepth = 64;               // arrays and objects nested at most this deep
  bool refuseHugeNumbers = false;  // numbers beyond the 64-bit integer range
};

// A parse result: the value, or the reason it was refused ("nested deeper than 64 levels").
template <class J = nlohmann::json>
struct OutsideJson {
  J value;
  std::string error;
  bool ok() const { return error.empty(); }
};

// True for a number that a signed 64-bit integer cannot hold.
template <class J>
bool IsBeyondInt64(const J& value) {
  if (value.is_number_unsigned())
    return value.template get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (value.is_number_float()) {
    double v = value.template get<double>();
    return !std::isfinite(v) || v >= 9223372036854775808.0 || v < -9223372036854775808.0;
  }
  return false;
}

// A JSON number as the integer type T when it is a whole number that T holds (8, 8.0); nullopt
// for anything else (1e30, 2.5, "8", true): a cast would be undefined out of range.
template <class T, class J>
std::optional<T> WholeNumberAs(const J& value) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  if (!value.is_number() || IsBeyondInt64(value)) return std::nullopt;
  int64_t whole = 0;
  if (value.is_number_float()) {
    double v = value.template get<double>();
    whole = static_cast<int64_t>(v);
    if (static_cast<double>(whole) != v) return std::nullopt;
  } else {
    whole = value.template get<int64_t>();
  }
  if (whole < static_cast<int64_t>(std::numeric_limits<T>::min())) return std::nullopt;
  if constexpr (sizeof(T) < sizeof(int64_t))
    if (whole > static_cast<int64_t>(std::numeric_limits<T>::max())) return std::nullopt;
  return static_cast<T>(whole);
}

template <class J = nlohmann::json>
OutsideJson<J> ParseOutsideJson(std::string_view text, OutsideJsonRules rules = {}) {
  OutsideJson<J> result;
  std::string refused;
  auto check = [&](int depth, typename J::parse_event_t event, J& parsed) {
    if (!refused.empty()) return false;
    using Event = typename J::parse_event_t;
    if ((event == Event::object_start || event == Event::array_start) && depth >= rules.maxDepth) {
      refused = "nested deeper than " + std::to_string(rules.maxDepth) + " levels";
      return false;
    }
    if (event == Event::value && rules.refuseHugeNumbers && IsBeyondInt64(parsed)) {
      refused = "number out of range: " + parsed.dump();
      return false;
    }
    return true;
  };
  try {
    result.value = J::parse(text.begin(), text.end(), check, true);
  } catch (const std::exception& e) {
    result.value = J();
    result.error = refused.empty() ? std::string("not JSON: ") + e.what() : refused;
    return result;
  }
  if (!refused.empty()) {
    result.value = J();
    result.error = refused;
  }
  return result;
}

}  // namespace engine
