/*
 * Cuts a language tag down to its lower-case language code and looks that code up in a fixed table
 * of English names.
 */
#include "sdk/locale_names.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace sdk_sim {

std::string LanguageOf(const std::string& tag) {
  // Without a separator find_first_of gives npos and substr keeps the whole tag; "pt_BR" is cut at
  // 2, leaving "pt".
  std::string language = tag.substr(0, tag.find_first_of("-_"));
  // The parameter is unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return language;
}

std::string EnglishLanguageName(const std::string& tag) {
  // Keys must be lower case, since the result of LanguageOf is looked up exactly.
  static const std::map<std::string, std::string> kNames = {
      {"ar", "Arabic"},           {"bn", "Bangla"},    {"cs", "Czech"},     {"da", "Danish"},
      {"de", "German"},           {"el", "Greek"},     {"en", "English"},   {"es", "Spanish"},
      {"fa", "Persian"},          {"fi", "Finnish"},   {"fil", "Filipino"}, {"fr", "French"},
      {"he", "Hebrew"},           {"hi", "Hindi"},     {"hu", "Hungarian"}, {"id", "Indonesian"},
      {"it", "Italian"},          {"ja", "Japanese"},  {"ko", "Korean"},    {"ms", "Malay"},
      {"nb", "Norwegian Bokmål"}, {"nl", "Dutch"},     {"pl", "Polish"},    {"pt", "Portuguese"},
      {"ro", "Romanian"},         {"ru", "Russian"},   {"sv", "Swedish"},   {"th", "Thai"},
      {"tr", "Turkish"},          {"uk", "Ukrainian"}, {"ur", "Urdu"},      {"vi", "Vietnamese"},
      {"zh", "Chinese"},
  };
  std::string language = LanguageOf(tag);
  auto it = kNames.find(language);
  return it == kNames.end() ? language : it->second;
}

}  // namespace sdk_sim
