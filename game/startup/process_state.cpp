/*
 * Puts the game's static fields back to fixed starting values. ResetProcessState is the one entry:
 * platform services first, then the level fields and the player and session fields through two
 * local helpers, then the managers, and the event system last. DataMgr is reset field by field, so
 * a static field added there keeps its value into the next game until a line for it is added here.
 */
#include "game/startup/process_state.h"

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_folder.h"
#include "game/core/ab_manager.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/online/backend/config.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/online/gm_entry.h"
#include "game/online/network.h"
#include "game/online/quarnel_sdk_init.h"
#include "game/online/quarnel_settings.h"
#include "game/puzzle/editor/game_editor.h"

namespace {

// Reads no old value, so it works at whatever stage the level was left.
void ResetLevelState() {
  DataMgr::levelStartTime = 0;
  DataMgr::levelEndTime = 0;
  DataMgr::curLevelTipsTimes = 0;
  DataMgr::curLevel = 0;
  DataMgr::gameState = GameState::Start;
  DataMgr::isEditorLevel = false;
  DataMgr::curBoxRect = nullptr;
  DataMgr::curBoxItems = nullptr;
  DataMgr::curClickItems = nullptr;
  DataMgr::curSeleteDish_Click = nullptr;
  DataMgr::curSeleteDish_Item_Index = 0;
  DataMgr::curSeleteBox_Click = nullptr;
  DataMgr::rightmostDish_x_Click = 0;
  DataMgr::curBoxHeight = 0;
  DataMgr::modetype = modeType::clickmode;
  DataMgr::isCanDelete = false;
  DataMgr::curDeleteItem = nullptr;
  DataMgr::gameArea = nullptr;
  DataMgr::temp_checkItemInside = false;
  DataMgr::temp_checkItemInside2 = false;
  // Restarts at -1, unlike curSeleteDish_Item_Index and DragModePutInSequenceIndex, which restart
  // at 0.
  DataMgr::temp_curDragPutInCheckPointIndex = -1;
  DataMgr::isPlayingGuide = false;
  DataMgr::dic_classifyLevelConfig.clear();
  DataMgr::list_rectbox.clear();
  DataMgr::list_create_Foods.clear();
  DataMgr::list_create_Dish.clear();
  DataMgr::list_create_Box.clear();
  DataMgr::dic_create_Foods.clear();
  DataMgr::dic_create_dish.clear();
  DataMgr::list_putinBox.clear();
  DataMgr::isPlayingCheckItems = false;
  DataMgr::dic_greenTips.clear();
  DataMgr::dic_putinSequence.clear();
  DataMgr::list_allDragModePutInTips.clear();
  DataMgr::DragModePutInSequenceIndex = 0;
  DataMgr::dic_curDragModePutInSequenceIndexObj.clear();
  DataMgr::list_allPermanent.clear();
  DataMgr::curLevelPlaySliderIntAD = false;
}

void ResetPlayerState() {
  DataMgr::network = nullptr;
  // The record is replaced whole, so a field added to PlayerData needs no line here. The flag
  // below goes back with it, since a blank record did not come from a save.
  DataMgr::playerData = PlayerData{};
  DataMgr::playerDataFromSave = false;
  DataMgr::isFinshCallBack = false;
  DataMgr::ver = std::string("0");  // a move: GCC 12 warns falsely (-Wrestrict) on assigning "0"
  DataMgr::isOrganic = true;
  DataMgr::chanel = "";
  DataMgr::adid = "";
  DataMgr::isSignInToday = false;
  DataMgr::showIntADS = true;
  // GetSDKinfo holds its own adid and chanel beside those of DataMgr; both pairs are cleared so
  // that they agree.
  GetSDKinfo::adid = "";
  GetSDKinfo::useName = "";
  GetSDKinfo::passWord = "";
  GetSDKinfo::chanel = "";
  GetSDKinfo::isZrl = false;
}

}  // namespace

void ResetProcessState() {
  // What the game asked of the platform: frame rate, reachability, clipboard, a fixed clock,
  // a data folder of its own.
  engine::Application::Reset();
  engine::Clock::UseSystemClock();
  engine::DataFolder::Reset();
  ResetLevelState();
  ResetPlayerState();
  GMEntry::isGMMode = false;
  GameEditor::isSelectNormal = 0;
  GameEditor::editor_isDelete = false;
  ABManager::Reset();
  QuarnelSDK::QuarnelSettings::Reset();
  QuarnelFW::QrlFWSettings::instance = nullptr;
  Network::instance.ResetForTests();
  // Handlers go and the queues are emptied, so no event left by the finished game can reach a
  // handler the next one registers.
  EventManager::RemoveAllEvents();
  EventManager::ClearQueues();
}
