/*
 * Converts numbers to text and back with std::to_chars and std::from_chars, which ignore the
 * locale. Floating-point values go through FloatText and integers through std::to_string, while
 * the parsers all share Parse, which reports failure as nullopt.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// std::to_chars writes "1e+20"; the game's texts write "1E+20".
std::string FixExponent(std::string s) {
  if (auto e = s.find('e'); e != std::string::npos) s[e] = 'E';
  return s;
}

template <class F>
std::string FloatText(F value) {
  // Handled first because to_chars would write "nan" and "inf" for these.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buf[64];
  // Without a precision this gives the shortest text that reads back to the same F. A float or
  // double needs far fewer than 64 characters, so ec is not checked.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return FixExponent(std::string(buf, end));
}

std::string_view Trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r' || t.front() == '\n'))
    t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
    t.remove_suffix(1);
  return t;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus sign but no leading plus, so "+5" has to lose its sign first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requires the number to reach the end of the text: "12px" fails, and so does "1.5" as an int,
  // where reading stops at the point. Values out of range for T set ec and fail as well.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string ToText(double value) {
  return FloatText(value);
}
// Kept apart from the double version so that 3.99f gives "3.99"; widened to double it would show
// the extra digits of its rounding error.
std::string ToText(float value) {
  return FloatText(value);
}
std::string ToText(int value) {
  return std::to_string(value);
}
std::string ToText(long value) {
  return std::to_string(value);
}
std::string ToText(long long value) {
  return std::to_string(value);
}
std::string ToText(unsigned value) {
  return std::to_string(value);
}
std::string ToText(unsigned long value) {
  return std::to_string(value);
}
std::string ToText(bool value) {
  return value ? "True" : "False";
}

std::optional<double> ParseDouble(std::string_view text) {
  return Parse<double>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return Parse<float>(text);
}
std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
  return Parse<int64_t>(text);
}

}  // namespace engine
