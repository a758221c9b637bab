#pragma once
// Fixed resource paths, and the base paths of files in the persistent data folder.
#include <string>

struct DataPath {
  inline static const std::string ImagePath = "Image/";
  inline static const std::string AtlasPath = "Atlas/";
  inline static const std::string StageListAtlasPath = "Atlas/StageList";
  inline static const std::string SelectModeAtlasPath = "Atlas/SelectMode";
  inline static const std::string UnlockSpecialLevelsAltas = "Atlas/UIUnlockSpecialLevelsAltas";
  inline static const std::string AtlasAniCoin = "Atlas/AniCoin";
  inline static const std::string UIMainAtlas = "Atlas/UIMain";
  inline static const std::string LevelAtlas = "Atlas/Level";
  inline static const std::string PrefabPath = "Prefabs/";
  inline static const std::string UIPath = "Prefabs/UI/";
  inline static const std::string UILevel = "UILevel";
  inline static const std::string LevelUIPath = "Prefabs/Level/";
  inline static const std::string imgCorrect = "Prefabs/imgCorrect";
  inline static const std::string imgWrong = "Prefabs/imgWrong";
  inline static const std::string EmojiPath = "Prefabs/Emoji";
  inline static const std::string imgEraser = "Prefabs/imgEraser";
  inline static const std::string LvAbGroupName = "uilevel";
  // These two follow the data folder, which tests and --data-dir may change before use.
  static std::string LevelConfigFilePath();  // data folder + "/LevelConfig"
  static std::string PlayerDataFilePath();   // data folder + "/PlayerData"
  inline static const std::string LevelSelectIconPath = "Images/LevelSelectIcon/";
};
