// The backend client's place in the game state, and its start once the first scene has
// loaded (it makes its host object and sends the start-up report).
#include "engine/core/engine.h"
#include "game/core/data_mgr.h"
#include "game/online/network.h"

namespace {
[[maybe_unused]] const bool registered = [] {
  DataMgr::network = &Network::instance;
  engine::Engine::RegisterAfterFirstSceneLoad(&Network::onAfterSceneLoad);
  return true;
}();
}  // namespace
