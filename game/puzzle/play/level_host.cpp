/*
 * Chooses who runs the level: the registered editor comes before the scene's UIGame. Active falls
 * back on one shared object that does nothing, so its result can be called at once, though the
 * anchors it returns may be null.
 */
#include "game/puzzle/play/level_host.h"

#include "game/puzzle/play/ui_game.h"

namespace {

class NoLevelHost final : public LevelHost {
 public:
  engine::Transform* SliderAnchor() override { return nullptr; }
  engine::Transform* BoxAnchor() override { return nullptr; }
  engine::Transform* HintParent() override { return nullptr; }
  engine::Transform* LevelArea() override { return nullptr; }
  bool IsEditing() const override { return false; }
  void CheckGameOver() override {}
  void ShowRecycleButton(bool) override {}
};

}  // namespace

LevelHost* LevelHost::Current() {
  if (editor_) return editor_;
  return UIGame::Current();
}

LevelHost& LevelHost::Active() {
  static NoLevelHost none;
  LevelHost* host = Current();
  return host ? *host : none;
}
