/*
 * Shows the player's progress and coins and leads from there into play or the other screens.
 * OnEnableUI and the OnPlayerDataChange event both refresh the texts from DataMgr::playerData,
 * while Start wires the buttons and makes the highest unlocked level the current one. The two ways
 * out hand over to the game or the level grid first and destroy this screen last.
 */
#include "game/menus/ui_start.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/screen_buttons.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"
#include "game/puzzle/play/ui_game.h"

ENGINE_REGISTER_COMPONENT(UIStart);

namespace {

using screen_buttons::OnClick;

void OpenPopUp(const char* name) {
  UIManager::Instance()->OpenUI(name, nullptr, true);
}

}  // namespace

void UIStart::FirstStartCheck() {
  PlayerData& player = DataMgr::playerData;
  // The flag makes repeated calls harmless, as both OnEnableUI and OnPlayerDataChange run this
  // check.
  if (!player.IsFirstOpenSelectMode) return;
  player.IsFirstOpenSelectMode = false;  // saved by the next save of any kind
  QuarnelApp::CustomEvent(SDKCustomEventName::FGameStart, "1");
}

void UIStart::OnEnableUI() {
  FirstStartCheck();
  OnPlayerDataChange();
  DataMgr::gameState = GameState::Start;
}

void UIStart::AddEventHandlers() {
  EventManager::AddEvent(EventName::OnPlayerDataChange, this, &UIStart::OnPlayerDataChange);
  EventManager::AddEvent(EventName::OnLanguageChange, this, &UIStart::OnLanguegeChange);
}

void UIStart::RemoveEventHandlers() {
  EventManager::RemoveEvent(EventName::OnPlayerDataChange, this, &UIStart::OnPlayerDataChange);
  EventManager::RemoveEvent(EventName::OnLanguageChange, this, &UIStart::OnLanguegeChange);
}

void UIStart::Start() {
  OnClick(btnSetting, [] { OpenPopUp(UIName::UISetting); });
  OnClick(btnNotAD, [] { OpenPopUp(UIName::UIVip); });
  OnClick(btnSignIn, [] { OpenPopUp(UIName::UISignIn); });
  OnClick(btnStart, this, &UIStart::OnStart);
  OnClick(btnSelectMode, this, &UIStart::SelectMode);
  OnPlayerDataChange();
  // Set before InitAcitveBox so that the level laid out behind the screen is the frontier, even if
  // an earlier level was played last.
  DataMgr::curLevel = DataMgr::playerData.UnlockHightestLevel;
  if (UIGame* game = UIGame::Current()) game->InitAcitveBox();
}

void UIStart::OnPlayerDataChange() {
  // A hidden screen skips the update and loses nothing, since OnEnableUI calls this again.
  if (!gameObject().activeInHierarchy()) return;
  FirstStartCheck();
  const PlayerData& player = DataMgr::playerData;
  const std::string frontier = engine::ToText(player.UnlockHightestLevel);
  if (txtLevel) txtLevel->text = "LV." + frontier;
  if (txtCoin) txtCoin->text = engine::ToText(player.coin);
  if (txtDay) txtDay->text = "DAY." + frontier;
}

// Plays DataMgr::curLevel as Start left it; the state changes to GamePlaying before StartLevel
// runs.
void UIStart::OnStart() {
  DataMgr::gameState = GameState::GamePlaying;
  if (UIGame* game = UIGame::Current()) game->StartLevel();
  UIManager::Instance()->DestroyUI(UIName::UIStart);
}

void UIStart::SelectMode() {
  UIManager::Instance()->OpenUI(UIName::UISelectLevel, nullptr, false);
  UIManager::Instance()->DestroyUI(UIName::UIStart);
}
