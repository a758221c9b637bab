#include "app/driver/game_host.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "game/puzzle/model_kit.h"
#include "sdk/settings.h"

namespace driver {

GameHost::GameHost(const HostOptions& options) : engine_(std::make_unique<engine::Engine>()) {
  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
  sdk_ = std::make_unique<sdk_sim::SimulatedSdk>(
      options.sdkConfig.empty() ? sdk_sim::Settings{} : sdk_sim::LoadSettings(options.sdkConfig));
  sdk_->FollowEngine(*engine_);
  RegisterModelKit();
  if (engine::Resources::LoadPrefab(options.scene)) {
    engine_->LoadScene(options.scene);
  } else {
    engine::Log::Warning("no scene " + options.scene + " yet; starting an empty scene");
  }
}

GameHost::~GameHost() {
  // The scene goes first: its objects may still talk to the SDK as they are torn down.
  engine_.reset();
  sdk_.reset();
}

}  // namespace driver
