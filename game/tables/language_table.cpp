/*
 * Supplies the interface text rows, keyed by LanguageID, which identifies a text, not a language.
 */
#include "game/tables/language_table.h"

constinit const Table<Class_LanguageTable> LanguageTable::list{
    "LanguageTable", &Class_LanguageTable::LanguageID, &LanguageTable::Rows};

std::vector<Class_LanguageTable> LanguageTable::Rows() {
  return {
#include "game/tables/data/language_table.inc"
  };
}
