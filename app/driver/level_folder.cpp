#include "app/driver/level_folder.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "game/puzzle/levels/level_check.h"

namespace driver {
namespace {

// The largest shipped level text is a few kilobytes; a file far beyond that is no level, and
// is refused before anything reads it.
constexpr std::uintmax_t kMaxLevelTextBytes = 1u << 20;

std::string ReadLevelText(const std::filesystem::path& path) {
  const std::uintmax_t size = std::filesystem::file_size(path);
  if (size > kMaxLevelTextBytes)
    throw std::runtime_error("--level-dir: " + path.string() + " is " + std::to_string(size) +
                             " bytes, more than a level text's " + std::to_string(kMaxLevelTextBytes));
  return engine::Files::ReadAllText(path.string());
}

}  // namespace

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
  std::sort(levels.begin(), levels.end());
  // Every text is read before any is registered: a refused file leaves the shipped levels.
  std::vector<std::string> texts;
  for (const auto& level : levels) texts.push_back(ReadLevelText(level.second));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    std::string resource = "Data/Level" + std::to_string(levels[i].first);
    engine::Resources::RegisterText(resource, std::move(texts[i]));
    paths_.push_back(std::move(resource));
  }
}

LevelFolderTexts::~LevelFolderTexts() {
  for (const std::string& path : paths_) engine::Resources::UnregisterText(path);
}

}  // namespace driver
