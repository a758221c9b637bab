/*
 * Cuts level text into views by moving their ends, copying no characters, and reads a vector by
 * passing each of Split's pieces to the float parser.
 */
#include "game/puzzle/levels/level_text_fields.h"

#include "engine/core/text.h"

namespace level_text_fields {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  // Pushed without a test, so the result is never empty: "a," gives "a" and "".
  parts.push_back(text.substr(start));
  return parts;
}

std::optional<engine::Vector3> ParseVector(std::string_view text) {
  auto parts = Split(text, '|');
  // Both "1|2" and "1|2|3|" are refused, the latter for its empty fourth piece.
  if (parts.size() != 3) return std::nullopt;
  engine::Vector3 v;
  for (int k = 0; k < 3; ++k) {
    auto f = engine::ParseFloat(parts[k]);
    if (!f) return std::nullopt;
    v[k] = *f;
  }
  return v;
}

}  // namespace level_text_fields
