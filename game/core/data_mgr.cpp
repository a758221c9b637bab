/*
 * Prefixes the record's version with "F-" and reads the clock.
 */
#include "game/core/data_mgr.h"

#include "engine/platform/clock.h"

std::string DataMgr::GetVer() {
  return "F-" + playerData.ver;
}

int64_t DataMgr::GetTime() {
  return engine::Clock::UnixSeconds();
}
