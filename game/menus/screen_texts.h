#pragma once
// The game's own screen texts (titles, captions, tips and button labels of the screen
// templates) in the twelve interface languages, keyed by a text key ("settings.music"). They
// live in the asset "Texts/ScreenTexts", one object per key with one member per language
// column (CN, TW, EN, VN, RU, ES, KR, ID, DE, TH, JP, FR), and are read once, at first use.
//
// Main thread only.
#include <optional>
#include <string>
#include <vector>

class ScreenTexts {
 public:
  static constexpr const char* kResource = "Texts/ScreenTexts";

  // The text under `key` in a language index (DomainAbbreviation); languages without texts of
  // their own read English. nullopt for a key the asset does not hold. A missing or malformed
  // asset raises engine::AssetError.
  static std::optional<std::string> Find(const std::string& key, int language);
  // Every key, in sorted order.
  static std::vector<std::string> Keys();
};
