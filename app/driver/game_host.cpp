#include "app/driver/game_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loading.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/ui/canvas.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/puzzle/editor/editor_level_files.h"
#include "game/puzzle/models/model_kit.h"
#include "game/startup/process_state.h"
#include "sdk/settings.h"

namespace driver {
namespace {

// Saves go into the data folder: a folder the game cannot write into would lose every save
// silently, so the game does not start on one. A probe file shows it, whoever runs the game.
void RequireWritableFolder(const std::string& folder) {
  std::string path;
  try {
    path = engine::DataFolder::Path();
  } catch (const std::exception& e) {
    throw std::runtime_error("--data-dir " + folder + ": " + e.what());
  }
  if (!engine::Files::DirectoryExists(path))
    throw std::runtime_error("--data-dir " + folder + ": not a folder");
  const std::string probe = path + "/.write-check-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    throw std::runtime_error("--data-dir " + folder + ": cannot write into it (" + std::strerror(errno) +
                             ")");
  ::close(fd);
  ::unlink(probe.c_str());
}

}  // namespace

GameHost::GameHost(const HostOptions& given) : engine_(std::make_unique<engine::Engine>()) {
  HostOptions options = given;
  if (!options.dataDir.empty()) {
    engine::DataFolder::Set(options.dataDir);
    RequireWritableFolder(options.dataDir);
  }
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
    throw std::runtime_error("--scene: no scene " + options.scene);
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
  // The next game in this process (the tests, another launch) starts as a fresh process would.
  ResetProcessState();
}

}  // namespace driver
