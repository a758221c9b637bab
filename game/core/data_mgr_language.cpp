#include "game/core/data_mgr.h"

// Placeholder until the text table lands with the language lookup.
std::string DataMgr::GetLanguage(double /*id*/) {
  return "";
}
