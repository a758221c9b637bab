// The player save file: one record in the main file, and a backup that each successful read
// of the main file refreshes. A write replaces the file atomically, so a failure (or a kill)
// midway leaves the previous save in place.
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

void DataMgr::LoadPlayerData() {
  std::optional<PlayerData> saved;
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
  if (!main) return LoadDataByBF(path + bakSuffix);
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
