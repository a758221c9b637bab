#pragma once
// The interface texts: one row per text id, one column per language (this column order is not
// the order of the language index; DataMgr::GetLanguage maps one to the other).
#include <string>
#include <vector>

#include "game/tables/table.h"

struct Class_LanguageTable {
  double LanguageID = 0;
  std::string CN;
  std::string TW;
  std::string EN;
  std::string VN;
  std::string RU;
  std::string ES;
  std::string KR;
  std::string ID;
  std::string DE;
  std::string TH;
  std::string JP;
  std::string FR;
};

class LanguageTable {
 public:
  LanguageTable() = delete;
  static const Table<Class_LanguageTable> list;

 private:
  static std::vector<Class_LanguageTable> Rows();
};
