/*
 * Appends base names without extension to the data folder; the save code adds suffixes.
 */
#include "game/core/data_path.h"

#include "engine/platform/data_folder.h"

std::string DataPath::LevelConfigFilePath() {
  return engine::DataFolder::Path() + "/LevelConfig";
}

std::string DataPath::PlayerDataFilePath() {
  return engine::DataFolder::Path() + "/PlayerData";
}
