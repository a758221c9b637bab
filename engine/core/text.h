#pragma once
// Numbers and booleans as the game writes them in texts and files: the shortest form
// that reads back to the same value ("5", "1.5", "3.99"), "." as the decimal point whatever
// the locale, booleans as "True" and "False". Parsing is locale-free too.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string ToText(double value);
std::string ToText(float value);
std::string ToText(int value);
std::string ToText(long value);
std::string ToText(long long value);
std::string ToText(unsigned value);
std::string ToText(unsigned long value);
std::string ToText(bool value);
inline std::string ToText(const char* value) {
  return value;
}
inline const std::string& ToText(const std::string& value) {
  return value;
}

// Whole text must be a number (surrounding blanks allowed); nullopt otherwise.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

}  // namespace engine
