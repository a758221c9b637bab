// The player save file: one record in the main file, and a backup that each successful read
// of the main file refreshes. A write replaces the file atomically, so a failure (or a kill)
// midway leaves the previous save in place. A save file that cannot be read (damaged, or
// written by a newer version of the game) is moved aside before anything writes its name, so
// that no launch ever writes over the only copy of a player's record.
#include <ctime>
#include <exception>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "game/core/data_mgr.h"
#include "game/core/data_path.h"
#include "game/core/player_data_codec.h"

using engine::Files;
using engine::Log;

bool DataMgr::SavePlayerData() {
  try {
    SavaDataByBF(DataPath::PlayerDataFilePath() + txtSuffix, playerData);
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string("saving the player record failed; it stays in memory until the next save: ") +
               e.what());
    return false;
  }
}

namespace {

// "20261227-001500": when a file was set aside, in UTC.
std::string StampNow() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Moves whatever stands at `path` to "<path>.unreadable-<stamp>" (with "-2", "-3"… when taken),
// keeping it for the player or for a later version of the game.
void SetAside(const std::string& path) {
  const std::string base = path + ".unreadable-" + StampNow();
  std::string aside = base;
  for (int n = 2; Files::Exists(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
  try {
    Files::Move(path, aside);
    Log::Warning("the unreadable save file \"" + path + "\" was kept as \"" + aside + "\"");
  } catch (const std::exception& e) {
    Log::Error(std::string("an unreadable save file could not be set aside: ") + e.what());
  }
}

// For a file that was just found unreadable (or absent).
void SetAsideIfPresent(const std::string& path) {
  if (Files::Exists(path)) SetAside(path);
}

void SetAsideIfUnreadable(const std::string& path) {
  if (Files::Exists(path) && !DataMgr::LoadDataByBF(path)) SetAside(path);
}

// Replaces cut short by a kill or a power cut leave their temporaries; this run has written
// nothing yet, so none of them is in use.
void RemoveStaleTemporaries(const std::string& path) {
  try {
    Files::RemoveStaleTemporaries(path);
  } catch (const std::exception& e) {
    Log::Warning(std::string("stale temporary save files could not be removed: ") + e.what());
  }
}

}  // namespace

void DataMgr::LoadPlayerData() {
  std::optional<PlayerData> saved;
  RemoveStaleTemporaries(DataPath::PlayerDataFilePath() + txtSuffix);
  RemoveStaleTemporaries(DataPath::PlayerDataFilePath() + bakSuffix);
  try {
    saved = UniversalLoadDataByBF(DataPath::PlayerDataFilePath());
  } catch (const std::exception& e) {  // the data folder itself is out of reach
    Log::Error(std::string("the save cannot be read; starting with a fresh record: ") + e.what());
  }
  playerDataFromSave = saved.has_value();
  playerData = saved ? std::move(*saved) : PlayerData{};
}

void DataMgr::UniversalSaveDataByBF(const std::string& path, const PlayerData& t) {
  SavaDataByBF(path + txtSuffix, t);
}

std::optional<PlayerData> DataMgr::UniversalLoadDataByBF(const std::string& path) {
  std::optional<PlayerData> main = LoadDataByBF(path + txtSuffix);
  if (!main) {
    SetAsideIfPresent(path + txtSuffix);
    std::optional<PlayerData> backup = LoadDataByBF(path + bakSuffix);
    if (!backup) SetAsideIfPresent(path + bakSuffix);
    return backup;
  }
  // The refresh writes the backup's name; a backup that cannot be read is kept first.
  SetAsideIfUnreadable(path + bakSuffix);
  try {
    SavaDataByBF(path + bakSuffix, *main);
  } catch (const std::exception& e) {
    Log::Warning(std::string("the backup save could not be refreshed: ") + e.what());
  }
  return main;
}

void DataMgr::SavaDataByBF(const std::string& path, const PlayerData& t) {
  const std::vector<uint8_t> bytes = EncodePlayerData(t);
  try {
    Files::ReplaceAtomically(path, bytes);
    return;
  } catch (const std::exception& e) {
    Log::Warning(std::string("writing the save failed, retrying: ") + e.what());
  }
  try {
    DeleteAdc3();
  } catch (const std::exception& e) {
    Log::Warning(std::string("clearing adc3 before the retry failed: ") + e.what());
  }
  try {
    Files::ReplaceAtomically(path, bytes);
  } catch (const std::exception& e) {
    throw SaveError(std::string("cannot write the save file: ") + e.what());
  }
}

std::optional<PlayerData> DataMgr::LoadDataByBF(const std::string& path) {
  if (!Files::FileExists(path)) return std::nullopt;
  try {
    std::optional<PlayerData> record = DecodePlayerData(Files::ReadAllBytes(path));
    if (!record) Log::Warning("the save file \"" + path + "\" is not a readable player record");
    return record;
  } catch (const std::exception& e) {
    Log::Warning("the save file \"" + path + "\" cannot be read: " + e.what());
    return std::nullopt;
  }
}

void DataMgr::DeleteAdc3() {
  Files::DeleteDirectory(engine::DataFolder::Path() + "/adc3");
}
