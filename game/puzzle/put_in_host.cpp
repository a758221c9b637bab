#include "game/puzzle/put_in_host.h"

#include "game/puzzle/level_host.h"

// Each answer comes from the level's host: the level editor while it exists, else the level
// controller.
namespace putin_host {

engine::Transform* FoodSlider() {
  LevelHost* host = LevelHost::Current();
  return host ? host->SliderAnchor() : nullptr;
}

engine::Transform* BoxPoint() {
  LevelHost* host = LevelHost::Current();
  return host ? host->BoxAnchor() : nullptr;
}

engine::Transform* LevelArea() {
  LevelHost* host = LevelHost::Current();
  return host ? host->LevelArea() : nullptr;
}

bool EditorEditing() {
  LevelHost* host = LevelHost::Current();
  return host && host->IsEditing();
}

void CheckGameOver() {
  if (LevelHost* host = LevelHost::Current()) host->CheckGameOver();
}

void ShowRecycleButton(bool show) {
  if (LevelHost* host = LevelHost::Current()) host->ShowRecycleButton(show);
}

}  // namespace putin_host
