/*
 * Asks the current level host, and yields null without one.
 */
#include "game/puzzle/level_anchors.h"

#include "game/puzzle/level_host.h"

engine::Transform* LevelAnchors::GreenTips() {
  LevelHost* host = LevelHost::Current();
  return host ? host->HintParent() : nullptr;
}
