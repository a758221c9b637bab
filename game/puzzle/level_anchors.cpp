#include "game/puzzle/level_anchors.h"

#include "game/puzzle/ui_game.h"

engine::Transform* LevelAnchors::GreenTips() {
  UIGame* game = UIGame::Current();
  return game ? game->greenTips.get() : nullptr;
}
