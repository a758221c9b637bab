/*
 * Maps level numbers to text files in one folder, and parses, reads, writes and tidies around
 * them. The folder is looked up again for each path, so a new override takes effect with the next
 * call. Writes go through atomic replacement; the temporaries that a cut-off replacement leaves
 * are found by name and cleared in a separate sweep.
 */
#include "game/puzzle/editor/editor_level_files.h"

#include <filesystem>
#include <regex>
#include <set>
#include <span>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace editor_files {

namespace {
std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

// The span only views the string's own bytes, so the string must outlive it.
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
  // Nine digits keep the sum below within a 32-bit int. The limit counts characters, so
  // "0000000012" is refused although its value is small.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // The sign is tested before the upper limit: "-3", "0" and "-99999" all give 1, while "99999"
  // gives nullopt.
  if (negative || value < 1) return 1;
  if (value > kMaxLevel) return std::nullopt;
  return value;
}

std::string LevelFilePath(int level) {
  return LevelFolder() + "/Level" + std::to_string(level) + ".txt";
}

std::optional<std::string> ReadLevelFile(int level) {
  const std::string path = LevelFilePath(level);
  if (!engine::Files::FileExists(path)) return std::nullopt;
  return engine::Files::ReadAllText(path);
}

void SaveLevelFile(int level, const std::string& text, const std::optional<std::string>& original) {
  const std::string path = LevelFilePath(level);
  engine::Files::CreateDirectory(LevelFolder());
  if (original) engine::Files::ReplaceAtomically(path + ".bak", Bytes(*original));
  engine::Files::ReplaceAtomically(path, Bytes(text));
}

int RemoveStaleTemporaries(const std::string& folder) {
  // "Level<digits>.txt" or "Level<digits>.txt.bak", then the temporary mark.
  static const std::regex leftover(R"((Level[0-9]+\.txt(\.bak)?)\.tmp(-.*)?)");
  // One target can have several leftovers: "Level3.txt.tmp-1" and "Level3.txt.tmp-2" both add
  // "Level3.txt", which is then swept once.
  std::set<std::string> targets;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty range, so the result is 0
  // and not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::smatch m;
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, m, leftover)) targets.insert(m[1].str());
  }
  int removed = 0;
  for (const std::string& target : targets) {
    // Caught per target, so that one file that stays does not end the sweep.
    try {
      removed += engine::Files::RemoveStaleTemporaries(folder + "/" + target);
    } catch (const engine::FileError& e) {
      engine::Log::Warning(std::string("stale level temporaries stay: ") + e.what());
    }
  }
  return removed;
}

}  // namespace editor_files
