// The prefab loader on any text: the JSON reader, the template check and the building of the
// object tree (with the game's components) in an engine of its own. A bad template is an
// AssetError, never a crash.
#include <unistd.h>
#include <cstddef>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_json.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "game/online/backend/qrl_fw_settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoEnabled(false);
  // The game's components may save or ask the backend: into a folder of the fuzzer's own, and
  // at a closed loopback port.
  static const std::string folder =
      std::filesystem::temp_directory_path() / ("fuzz-prefab-" + std::to_string(getpid()));
  engine::DataFolder::Set(folder);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  QuarnelFW::QrlFWSettings::UseBackend("http://localhost:9");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Engine engine;
  try {
    auto prefab = engine::Prefab::FromJson(engine::ParseAssetJson(text, "fuzz.json"), "fuzz.json");
    prefab->Instantiate();
    engine.Tick(1.0f / 60);
  } catch (const engine::AssetError&) {
  }
  return 0;
}
