/*
 * Turns a language index into its short name through a bounds-checked table lookup.
 */
#include "game/core/interface_language.h"

#include <array>

namespace {

// Kept in the order of DomainAbbreviation: index 6 gives "DE".
constexpr std::array<const char*, 14> kNames = {"CN", "EN", "TW", "VN", "RU", "KR",  "DE",
                                                "TH", "JP", "ID", "ES", "FR", "Ita", "PT"};

}  // namespace

const char* DomainAbbreviationName(int language) {
  if (language < 0 || language >= static_cast<int>(kNames.size())) return "";
  return kNames[language];
}
