/*
 * Draws one random coin reward each time the screen is enabled and pays it once or twice,
 * depending on the button. Both buttons reach Grant through an advertisement gate's continuation,
 * and Grant saves the coins before it closes the screen and calls NextLevel.
 */
#include "game/puzzle/ui_game_over.h"

#include "engine/assets/component_registry.h"
#include "engine/core/text.h"
#include "engine/platform/random.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/menus/ad_gates.h"
#include "game/puzzle/ui_game.h"

ENGINE_REGISTER_COMPONENT(UIGameOver);

void UIGameOver::OnEnableUI() {
  coin = static_cast<float>(engine::Random::Range(kMinCoin, kMaxCoin + 1));
  if (txtCoin) txtCoin->text = engine::ToText(coin);
  // The frontier moves before a button is pressed; NextLevel's own call then finds curLevel behind
  // it and does nothing.
  if (UIGame* game = UIGame::Current()) game->RecordFrontierPass();
}

void UIGameOver::Start() {
  engine::Ref<UIGameOver> self(this);
  if (btnClose)
    btnClose->onClick.AddListener([self] {
      AdGates::Interstitial(AdSites::GameOverNext, [self] {
        if (self) self->Grant(1);
      });
    });
  if (btnAD)
    btnAD->onClick.AddListener([self] {
      AdGates::Rewarded(AdSites::GameOverDoubleCoin, [self] {
        if (self) self->Grant(2);
      });
    });
}

void UIGameOver::Grant(int times) {
  DataMgr::playerData.coin += times * static_cast<double>(coin);
  DataMgr::SavePlayerData();
  UIManager* screens = UIManager::Instance();
  screens->DestroyUI(UIName::UIGameOver);
  screens->OpenUI(UIName::UIRewardsAniPanel, nullptr, true);
  if (UIGame* game = UIGame::Current()) game->NextLevel();
}
