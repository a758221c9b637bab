// The backend client starts once the first scene has loaded: it makes its host object and
// sends the start-up report.
#include "engine/core/engine.h"
#include "game/online/network.h"

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::Engine::RegisterAfterFirstSceneLoad(&Network::onAfterSceneLoad);
  return true;
}();
}  // namespace
