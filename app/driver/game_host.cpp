#include "app/driver/game_host.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace driver {

GameHost::GameHost(const HostOptions& options) : engine_(std::make_unique<engine::Engine>()) {
  if (engine::Resources::LoadPrefab(options.scene)) {
    engine_->LoadScene(options.scene);
  } else {
    engine::Log::Warning("no scene " + options.scene + " yet; starting an empty scene");
  }
}

GameHost::~GameHost() = default;

}  // namespace driver
