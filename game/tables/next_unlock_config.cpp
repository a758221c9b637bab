/*
 * Supplies the unlock progress rows, keyed by the finished level, which UIMain looks up as
 * curLevel - 1.
 */
#include "game/tables/next_unlock_config.h"

constinit const Table<Class_NextUnlockConfig> NextUnlockConfig::list{
    "NextUnlockConfig", &Class_NextUnlockConfig::level, &NextUnlockConfig::Rows};

std::vector<Class_NextUnlockConfig> NextUnlockConfig::Rows() {
  return {
#include "game/tables/data/next_unlock_config.inc"
  };
}
