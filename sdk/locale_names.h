#pragma once
// What the simulated device's java.util.Locale answers about a language tag.
#include <string>

namespace sdk_sim {

// The language part of a BCP 47 tag, lower case: "de-AT" de, "zh-Hant-TW" zh, "" "".
std::string LanguageOf(const std::string& tag);
// The language's name in English, as Locale.getDisplayLanguage(Locale.US) gives it: "de-AT"
// "German"; a language without a known name reads as its code, an empty tag as "".
std::string EnglishLanguageName(const std::string& tag);

}  // namespace sdk_sim
