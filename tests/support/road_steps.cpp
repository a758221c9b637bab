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

void TapWorld(Harness& h, float x, float y, float z) {
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({x, y, z});
  engine::Input::SimulatePointerDown({s.x, s.y});
  h.Run("frames 1");
  engine::Input::SimulatePointerUp({s.x, s.y});
  h.Run("frames 1");
}

}  // namespace testing_support
