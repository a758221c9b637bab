#include "app/driver/game_host.h"

#include <stdexcept>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loading.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/ui/canvas.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/puzzle/editor/editor_level_files.h"
#include "game/puzzle/model_kit.h"
#include "sdk/settings.h"

namespace driver {

GameHost::GameHost(const HostOptions& given) : engine_(std::make_unique<engine::Engine>()) {
  HostOptions options = given;
  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
  if (!options.backend.empty() && !QuarnelFW::QrlFWSettings::UseBackend(options.backend))
    throw std::runtime_error("--backend needs scheme://host[:port], not " + options.backend);
  if (options.scene == kEditorScene) {
    // The editor's test-play keeps its own save, apart from the player's.
    options.scene = "Scenes/Editor";
    engine::DataFolder::Set(engine::DataFolder::Path() + "/editor");
    editor_files::SetLevelFolder(options.levelDir);
  } else if (!options.levelDir.empty()) {
    // The game plays a designer's levels where the folder has them.
    levelTexts_ = std::make_unique<LevelFolderTexts>(options.levelDir);
  }
  sdk_ = std::make_unique<sdk_sim::SimulatedSdk>(
      options.sdkConfig.empty() ? sdk_sim::Settings{} : sdk_sim::LoadSettings(options.sdkConfig));
  sdk_->FollowEngine(*engine_);
  RegisterModelKit();
  // Without a window there is no browser: links the game opens are logged.
  if (options.headless)
    engine::Application::SetUrlOpener([](const std::string& url) { engine::Log::Info("open URL " + url); });
  if (options.scene.rfind("Prefabs/", 0) == 0) {
    OpenPrefab(options.scene);
  } else if (engine::Resources::LoadPrefab(options.scene)) {
    engine::LoadScene(options.scene);
  } else {
    engine::Log::Warning("no scene " + options.scene + " yet; starting an empty scene");
  }
}

// A template on its own: under a root canvas named "Canvas", in an otherwise empty scene.
void GameHost::OpenPrefab(const std::string& path) {
  auto prefab = engine::Resources::LoadPrefab(path);
  if (!prefab) throw std::runtime_error("no prefab " + path);
  engine::GameObject* canvas = engine::CreateCanvasObject("Canvas");
  prefab->Instantiate(&canvas->transform());
}

GameHost::~GameHost() {
  engine::Application::SetUrlOpener({});
  // The scene goes first: its objects may still talk to the SDK as they are torn down.
  engine_.reset();
  sdk_.reset();
  levelTexts_.reset();
}

}  // namespace driver
