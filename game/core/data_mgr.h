#pragma once
// The game's process-wide state, in static fields that any component reads and writes
// directly, and the player save file. Nothing here is persisted but `playerData`, and only
// when a caller asks: whoever changes the record calls SavePlayerData() right after.
//
// Threads: the SDK's start-up answer writes adid, isOrganic, chanel and isFinshCallBack on the
// SDK's thread, so those four are atomic or locked. Everything else is main-thread only.
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/game_state.h"
#include "game/core/locked_string.h"
#include "game/core/mode_type.h"
#include "game/core/player_data.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

class Network;
class ObjItems;
class DishItems;

// Raised when the save file could not be written, even after the retry.
struct SaveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DataMgr {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using LevelObjects = std::vector<Ref<ObjItems>>;

  inline static Network* network = nullptr;  // the backend client; nothing reads it
  inline static PlayerData playerData;
  // Whether LoadPlayerData found a save (main file or backup); false for a fresh record.
  inline static bool playerDataFromSave = false;
  inline static std::atomic<bool> isFinshCallBack{false};  // the SDK's start-up answer arrived
  inline static int64_t DaysTotalSecond = 86400;
  inline static int64_t WeeksTotalSecond = 604800;
  inline static int64_t MonthlyCardTotalSecond = 2592000;
  inline static std::string ver = "0";
  inline static std::atomic<bool> isOrganic{true};  // install attribution from the SDK
  inline static LockedString chanel;                // attribution network from the SDK
  inline static LockedString adid;                  // advertising id from the SDK
  inline static double levelStartTime = 0;          // Unix seconds at which the level started
  inline static double levelEndTime = 0;            // Unix seconds at which the level was passed
  inline static int curLevelTipsTimes = 0;          // hints used in the running level
  inline static double curLevel = 0;                // the level number the player sees
  inline static GameState gameState = GameState::Start;
  inline static bool isEditorLevel = false;  // the level runs inside the level editor
  inline static Ref<engine::RectTransform> curBoxRect;
  inline static Ref<ObjItems> curBoxItems;
  inline static Ref<ObjItems> curClickItems;
  inline static Ref<ObjItems> curSeleteDish_Click;
  inline static int curSeleteDish_Item_Index = 0;
  inline static Ref<ObjItems> curSeleteBox_Click;
  inline static float rightmostDish_x_Click = 0;
  inline static float curBoxHeight = 0;
  inline static modeType modetype = modeType::clickmode;
  inline static bool isCanDelete = false;
  inline static Ref<ObjItems> curDeleteItem;
  inline static Ref<engine::RectTransform> gameArea;
  inline static bool temp_checkItemInside = false;
  inline static bool temp_checkItemInside2 = false;
  inline static int temp_curDragPutInCheckPointIndex = -1;
  inline static bool isPlayingGuide = false;  // a tutorial overlay is running
  inline static bool isSignInToday = false;   // today's sign-in has been claimed
  inline static std::map<double, std::vector<double>> dic_classifyLevelConfig;
  inline static std::vector<Ref<engine::RectTransform>> list_rectbox;
  inline static LevelObjects list_create_Foods;
  inline static LevelObjects list_create_Dish;
  inline static LevelObjects list_create_Box;
  inline static std::map<int, LevelObjects> dic_create_Foods;   // placeable foods by food kind
  inline static std::map<int, Ref<DishItems>> dic_create_dish;  // dish components by ordinal
  inline static LevelObjects list_putinBox;
  inline static bool isPlayingCheckItems = false;
  // Hint spheres by kind: 1 one cell, 2 a pair, 3 a 2 by 2 group.
  inline static std::map<int, std::vector<Ref<engine::Transform>>> dic_greenTips;
  // The undo record: for each box (by its transform) the foods put into it, in order.
  inline static std::map<Ref<engine::Transform>, LevelObjects> dic_putinSequence;
  inline static LevelObjects list_allDragModePutInTips;
  inline static int DragModePutInSequenceIndex = 0;
  inline static std::map<int, LevelObjects> dic_curDragModePutInSequenceIndexObj;
  inline static LevelObjects list_allPermanent;  // the fixed foods of the level
  inline static bool curLevelPlaySliderIntAD = false;
  inline static bool showIntADS = true;  // interstitials allowed
  inline static const std::string bakSuffix = "bak.txt";
  inline static const std::string txtSuffix = ".txt";

  // Writes playerData to the main save file. On failure (after the retry) the error is logged
  // and false returned; the record in memory keeps its changes for the next save.
  static bool SavePlayerData();
  // Reads the save (main file, else backup) into playerData, or a fresh record. First clears
  // the temporaries that interrupted saves left behind.
  static void LoadPlayerData();
  static std::string GetVer();
  // The text of a text-table row in the player's language.
  static std::string GetLanguage(double id);
  // The same in a given language index.
  static std::string GetLanguage(double id, int language);

  // Writes `t` to path + ".txt"; raises SaveError when both attempts fail.
  static void UniversalSaveDataByBF(const std::string& path, const PlayerData& t);
  // Reads path + ".txt" (refreshing path + "bak.txt" from it), else path + "bak.txt". Either
  // file that is there but cannot be read is renamed to "<file>.unreadable-<UTC stamp>" before
  // anything could write over it, so a damaged record or one of a newer version is kept.
  static std::optional<PlayerData> UniversalLoadDataByBF(const std::string& path);
  // One file at exactly `path`. The write replaces the file atomically; a failed attempt is
  // retried once after DeleteAdc3(), and a second failure raises SaveError.
  static void SavaDataByBF(const std::string& path, const PlayerData& t);
  // None for a missing, unreadable or foreign file; never raises.
  static std::optional<PlayerData> LoadDataByBF(const std::string& path);
  // Deletes the folder "adc3" in the data folder, with its contents, when it exists.
  static void DeleteAdc3();

  static void PauseGame() { gameState = GameState::GamePause; }
  static void ContinueGame() { gameState = GameState::GamePlaying; }
  // Whole Unix seconds.
  static int64_t GetTime();
  static void SaveServerData() {}
  static void SetServerData() {}
};
