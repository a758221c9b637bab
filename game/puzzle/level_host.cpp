/*
 * Hands out the editor's host while one is set, else UIGame's.
 */
#include "game/puzzle/level_host.h"

#include "game/puzzle/ui_game.h"

LevelHost* LevelHost::Current() {
  if (editor_) return editor_;
  return UIGame::Current();
}
