#include "game/core/net_work_manager_screens.h"

#include "engine/core/log.h"

// Wiring point: the screen registry and the no-network dialog are not in the build yet.
// Once they are: UIManager::Instance()->CloseAllUI(); OpenUI("UIStart", false);
// OpenUI("UINoNetwork", true) and UINoNetwork::SetCallback(action).
namespace network_screens {

void CloseAllScreens() {
  engine::Log::Warning("connectivity check: CloseAllUI not wired yet");
}

void OpenHomeScreen() {
  engine::Log::Warning("connectivity check: OpenUI(UIStart) not wired yet");
}

void OpenNoNetworkDialog(std::function<void()>, bool) {
  engine::Log::Warning("connectivity check: OpenUI(UINoNetwork) not wired yet");
}

}  // namespace network_screens
