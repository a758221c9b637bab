#include "game/puzzle/level_anchors.h"

#include "game/puzzle/ui_game.h"

engine::Transform* LevelAnchors::GreenTips() {
  UIGame* game = UIGame::Current();
  return game ? game->greenTips.get() : nullptr;
}

engine::Transform* LevelAnchors::GameArea() {
  UIGame* game = UIGame::Current();
  return game ? game->gameArea.get() : nullptr;
}
