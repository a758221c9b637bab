#include "game/puzzle/put_in_host.h"

#include "game/puzzle/ui_game.h"

namespace putin_host {

engine::Transform* FoodSlider() {
  UIGame* game = UIGame::Current();
  return game ? game->foodslider.get() : nullptr;
}

engine::Transform* BoxPoint() {
  UIGame* game = UIGame::Current();
  return game ? game->boxPoint.get() : nullptr;
}

engine::Transform* LevelArea() {
  UIGame* game = UIGame::Current();
  return game ? game->gameArea.get() : nullptr;
}

bool EditorEditing() {
  return false;
}

void CheckGameOver() {}

void ShowRecycleButton(bool) {}

}  // namespace putin_host
