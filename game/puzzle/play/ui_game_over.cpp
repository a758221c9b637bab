/*
 * Draws a coin reward whenever the screen is shown and pays it out once an advertisement gate
 * calls back. Both buttons end in Grant, which adds the coins, saves, swaps this screen for the
 * rewards one and asks the level controller for the next level. The drawn amount stays in coin
 * between the two, so the payout matches the number shown.
 */
#include "game/puzzle/play/ui_game_over.h"

#include "engine/assets/component_registry.h"
#include "engine/core/text.h"
#include "engine/platform/random.h"
#include "game/core/data_mgr.h"
#include "game/core/screen_buttons.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/ad_gates.h"
#include "game/puzzle/play/ui_game.h"

ENGINE_REGISTER_COMPONENT(UIGameOver);

void UIGameOver::OnEnableUI() {
  coin = static_cast<float>(engine::Random::Range(kMinCoin, kMaxCoin + 1));
  if (txtCoin) txtCoin->text = engine::ToText(coin);
  // The pass is recorded on showing, so it holds even if the player never presses a button.
  if (UIGame* game = UIGame::Current()) game->RecordFrontierPass();
}

void UIGameOver::Start() {
  using screen_buttons::OnClick;
  using screen_buttons::WhileAlive;
  OnClick(btnClose, this, [](UIGameOver& s) {
    AdGates::Interstitial(AdSites::GameOverNext, WhileAlive(&s, [](UIGameOver& screen) { screen.Grant(1); }));
  });
  OnClick(btnAD, this, [](UIGameOver& s) {
    AdGates::Rewarded(AdSites::GameOverDoubleCoin,
                      WhileAlive(&s, [](UIGameOver& screen) { screen.Grant(2); }));
  });
}

void UIGameOver::Grant(int times) {
  DataMgr::playerData.coin += times * static_cast<double>(coin);
  DataMgr::SavePlayerData();
  UIManager* screens = UIManager::Instance();
  // Nothing below touches a member, since this screen has just been given up for destruction.
  screens->DestroyUI(UIName::UIGameOver);
  screens->OpenUI(UIName::UIRewardsAniPanel, nullptr, true);
  if (UIGame* game = UIGame::Current()) game->NextLevel();
}
