/*
 * Prepares a save for a game to boot from, then plays it through the harness's frame commands.
 * Pointer steps write to the engine's shared input state directly and run a frame after each
 * change, so the game gets a frame with each state. World taps are first projected to screen
 * points and then follow the same path.
 */
#include "support/road_steps.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "game/core/player_data_codec.h"
#include "game/core/ui_manager.h"

namespace testing_support {

PlayerData ReturningAt(double frontier) {
  PlayerData record;
  record.isFirstLoading = false;
  record.isTodayOpenSignIn = true;
  record.isOpenSurprisedCoin = true;
  record.UnlockHightestLevel = frontier;
  record.EnterHightestLevel = frontier;
  // A frontier of 5 gives unlocked and entered 5, passed 4.
  record.PassHighestLevel = frontier - 1;
  return record;
}

driver::HostOptions WithSave(const PlayerData& record) {
  const auto dir = MakeTempDir("lunchbox-save");
  engine::Files::WriteAllBytes((dir / "PlayerData.txt").string(), EncodePlayerData(record));
  driver::HostOptions options;
  options.dataDir = dir.string();
  return options;
}

bool Shown(const std::string& screen) {
  return UIManager::Instance()->GetUIActive(screen);
}

bool WaitFor(Harness& h, const std::function<bool()>& done, double seconds) {
  // Counts 60 frames to a second, so 0.5 allows at most 30; `done` is tested before each frame and
  // once more at the end, even when `seconds` is 0.
  for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) h.Run("frames 1");
  return done();
}

void CloseRoadPopUps(Harness& h) {
  const std::pair<const char*, const char*> closers[] = {
      {"UINewItemUnlocked", "UINewItemUnlocked/BG/btnClose"},
      {"UISurprisedCoin", "UISurprisedCoin/BG/btnClaim"},
      {"UIRate", "UIRate/BG/btnClose"},
      {"UISignIn", "UISignIn/BG/btnClose"},
      {"UIDiy", "UIDiy/BG/btnClose"},
  };
  // A pop-up may appear after its entry was checked, so passes repeat until one finds none shown;
  // after ten the function returns even if one remains.
  for (int round = 0; round < 10; ++round) {
    bool closed = false;
    for (auto [screen, button] : closers)
      if (Shown(screen)) {
        h.Run(std::string("tap ") + button + "\nframes 3");
        closed = true;
      }
    if (!closed) return;
  }
}

engine::Vector2 ScreenOf(const engine::Vector3& world) {
  // Needs a main camera to exist; the projected depth is dropped.
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void TapScreen(Harness& h, const engine::Vector2& at) {
  engine::Input::SimulatePointerDown(at);
  h.Run("frames 1");
  engine::Input::SimulatePointerUp(at);
  h.Run("frames 1");
}

void DragAlong(Harness& h, const std::vector<engine::Vector2>& path) {
  // The path must not be empty; a single point acts as a tap.
  engine::Input::SimulatePointerDown(path.front());
  h.Run("frames 1");
  for (size_t i = 1; i < path.size(); ++i) {
    engine::Input::SimulatePointerMove(path[i]);
    h.Run("frames 1");
  }
  engine::Input::SimulatePointerUp(path.back());
  h.Run("frames 1");
}

void TapWorld(Harness& h, float x, float y, float z) {
  TapScreen(h, ScreenOf({x, y, z}));
}

}  // namespace testing_support
