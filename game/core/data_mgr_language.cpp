/*
 * A lookup takes a row id to its table row, then applies a pointer to member that selects one
 * language's string from it.
 */
#include "game/core/data_mgr.h"
#include "game/core/interface_language.h"
#include "game/tables/language_table.h"

namespace {

// The text-table column of a language index; languages without texts of their own read English.
std::string Class_LanguageTable::*ColumnOf(int language) {
  switch (static_cast<DomainAbbreviation>(language)) {
    case DomainAbbreviation::CN:
      return &Class_LanguageTable::CN;
    case DomainAbbreviation::TW:
      return &Class_LanguageTable::TW;
    case DomainAbbreviation::VN:
      return &Class_LanguageTable::VN;
    case DomainAbbreviation::RU:
      return &Class_LanguageTable::RU;
    case DomainAbbreviation::KR:
      return &Class_LanguageTable::KR;
    case DomainAbbreviation::DE:
      return &Class_LanguageTable::DE;
    case DomainAbbreviation::TH:
      return &Class_LanguageTable::TH;
    case DomainAbbreviation::JP:
      return &Class_LanguageTable::JP;
    case DomainAbbreviation::ID:
      return &Class_LanguageTable::ID;
    case DomainAbbreviation::ES:
      return &Class_LanguageTable::ES;
    case DomainAbbreviation::FR:
      return &Class_LanguageTable::FR;
    // A language given its own table column also needs a case above; until then its index lands
    // here and reads EN.
    default:
      return &Class_LanguageTable::EN;
  }
}

}  // namespace

std::string DataMgr::GetLanguage(double id) {
  // The language is read afresh at each call, so a change shows in the next lookup, while strings
  // already returned keep the old language.
  return GetLanguage(id, playerData.curLanguage);
}

std::string DataMgr::GetLanguage(double id, int language) {
  // Both calls bind tighter than .*, so with the index of FR this reads the row's FR member and
  // returns a copy.
  return LanguageTable::list.Get(id).*ColumnOf(language);
}
