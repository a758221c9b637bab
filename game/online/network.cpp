#include "game/online/network.h"

#include "game/core/event_manager.h"

Network Network::instance;

void Network::onAfterSceneLoad() {
  instance.GameInit();
}

void Network::GameInit() {
  // Until the backend request exists, the verdict is the default one.
  EventManager::Dispatch([] { instance.ReceiveGameInitState(GameInitState{}); });
}

void Network::GetGameInitState(GameInitCallback callback) {
  if (gameInitState) {
    if (callback) callback(*gameInitState);
    return;
  }
  gameInitCallback = std::move(callback);
}

void Network::ReceiveGameInitState(const GameInitState& state) {
  gameInitState = state;
  if (state.needUpdate) {
    needUpdate = true;
    storeid = state.storeid;
    updatelevel = state.updatelevel;
  }
  // The callback of the request that waited runs once; a later one gets the verdict at once.
  if (GameInitCallback callback = std::exchange(gameInitCallback, nullptr)) callback(state);
}

void Network::ResetGameInit() {
  gameInitState.reset();
  gameInitCallback = nullptr;
  needUpdate = false;
  storeid.clear();
  updatelevel = 0;
}
