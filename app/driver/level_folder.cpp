/*
 * Scans a folder for level texts, registers each with the engine's resources under the path of the
 * level it replaces, and withdraws them again on destruction. The constructor does all the
 * reading, so later changes in the folder have no effect on a running host. The list of registered
 * paths links the two halves: the destructor unregisters exactly what that list holds.
 */
#include "app/driver/level_folder.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "game/puzzle/level_check.h"

namespace driver {

LevelFolderTexts::LevelFolderTexts(const std::string& folder) {
  namespace fs = std::filesystem;
  if (!engine::Files::DirectoryExists(folder)) throw std::runtime_error("--level-dir: no folder " + folder);
  std::vector<std::pair<int, fs::path>> levels;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    LevelFileName name = ParseLevelFileName(file);
    // Only the name the editor writes: "Level07.txt" would shadow "Level7.txt" by chance.
    if (!entry.is_regular_file() || !name.isLevel || !name.number) continue;
    if (file == "Level" + std::to_string(*name.number) + ".txt")
      levels.emplace_back(*name.number, entry.path());
  }
  // A directory iterator gives no fixed order. The pairs sort by number first, so level 2 comes
  // before level 10, which a sort by file name would reverse.
  std::sort(levels.begin(), levels.end());
  for (const auto& [number, path] : levels) {
    std::string resource = "Data/Level" + std::to_string(number);
    engine::Resources::RegisterText(resource, engine::Files::ReadAllText(path.string()));
    paths_.push_back(std::move(resource));
  }
}

LevelFolderTexts::~LevelFolderTexts() {
  for (const std::string& path : paths_) engine::Resources::UnregisterText(path);
}

}  // namespace driver
