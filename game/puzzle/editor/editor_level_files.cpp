/*
 * Resolves level numbers to file paths and writes level text with a backup. The folder is looked
 * up again on each call, so SetLevelFolder takes effect at once for later paths and saves.
 */
#include "game/puzzle/editor/editor_level_files.h"

#include <span>

#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace editor_files {

namespace {
std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
}  // namespace

std::string LevelFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  return (engine::Resources::Root() / "Data").string();
}

void SetLevelFolder(const std::string& folder) {
  FolderOverride() = folder;
}

std::optional<int> ParseLevelField(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // At most nine digits, leading zeros included, keeps the sum below within int. A lone sign is
  // refused here too.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // "0" and "-5" both give 1, while "10000" is refused rather than lowered to the maximum.
  if (negative || value < 1) return 1;
  if (value > kMaxLevel) return std::nullopt;
  return value;
}

std::string LevelFilePath(int level) {
  return LevelFolder() + "/Level" + std::to_string(level) + ".txt";
}

void SaveLevelFile(int level, const std::string& text) {
  const std::string path = LevelFilePath(level);
  engine::Files::CreateDirectory(LevelFolder());
  if (engine::Files::FileExists(path)) {
    // The backup is written first, so if it throws, the level file has not been touched yet.
    const engine::Files::Bytes previous = engine::Files::ReadAllBytes(path);
    engine::Files::ReplaceAtomically(path + ".bak", previous);
  }
  engine::Files::ReplaceAtomically(path, Bytes(text));
}

}  // namespace editor_files
