#pragma once
// Boots the real game for the executable and the tests: the engine, the data folder, the
// simulated SDK, the generated models and the main scene.
#include <memory>
#include <string>

#include "app/driver/level_folder.h"
#include "engine/core/engine.h"
#include "sdk/simulated_sdk.h"

namespace driver {

// The level editor's scene name on the command line.
inline constexpr const char* kEditorScene = "editor";

struct HostOptions {
  std::string dataDir;                // persistent data folder; empty: the default one
  std::string sdkConfig;              // simulated SDK settings file; empty: defaults
  std::string scene = "Scenes/Main";  // a scene, "editor" (the level editor), or a template ("Prefabs/...")
  std::string backend;   // base URL of the backend ("http://localhost:8080"); empty: the settings'
  std::string levelDir;  // level texts for the editor or the game; empty: the game's own
  bool headless = true;
};

class GameHost {
 public:
  explicit GameHost(const HostOptions& options);
  ~GameHost();
  engine::Engine& engine() { return *engine_; }
  sdk_sim::SimulatedSdk& sdk() { return *sdk_; }

 private:
  void OpenPrefab(const std::string& path);
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<LevelFolderTexts> levelTexts_;
  std::unique_ptr<sdk_sim::SimulatedSdk> sdk_;
};

}  // namespace driver
