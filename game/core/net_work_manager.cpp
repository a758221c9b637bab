#include "game/core/net_work_manager.h"

#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "game/core/net_work_manager_screens.h"

void NetWorkManager::Awake() {
  Instance = this;
}

bool NetWorkManager::CheckNetWork() const {
  auto r = engine::Application::internetReachability();
  return r == engine::NetworkReachability::ViaCarrierData ||
         r == engine::NetworkReachability::ViaLocalAreaNetwork;
}

void NetWorkManager::OpenUINoNetwork(std::function<void()> callback) {
  network_screens::OpenNoNetworkDialog(std::move(callback), /*keepWaitingAction=*/false);
}

void NetWorkManager::CheckNetWorkIsConnect() {
  if (CheckNetWork()) return;
  engine::Log::Info("检测网络");
  network_screens::CloseAllScreens();
  network_screens::OpenHomeScreen();
  // A dialog that already holds the action of an advertisement gate keeps it: replacing it
  // with this log-only action would lose what the player was doing.
  network_screens::OpenNoNetworkDialog([] { engine::Log::Info("递归"); }, /*keepWaitingAction=*/true);
}

ENGINE_REGISTER_COMPONENT(NetWorkManager);
