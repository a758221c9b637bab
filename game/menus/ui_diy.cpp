/*
 * Puts both buttons of the offer behind advertisement gates: claim hands OpenEditor to the
 * rewarded gate, and close hands the destruction of the pop-up to the interstitial gate. Neither
 * callback holds the pop-up object; both reach the screens through UIManager by name.
 */
#include "game/menus/ui_diy.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/ad_gates.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"

ENGINE_REGISTER_COMPONENT(UIDiy);

void UIDiy::Start() {
  screen_buttons::OnClick(btnClaim, [] { AdGates::Rewarded(AdSites::DiyClaim, &UIDiy::OpenEditor); });
  screen_buttons::OnClick(btnClose, [] {
    AdGates::Interstitial(AdSites::DiyClose, [] { UIManager::Instance()->DestroyUI(UIName::UIDiy); });
  });
}

void UIDiy::OpenEditor() {
  UIManager* screens = UIManager::Instance();
  // The editor opens first: should it fail, the player keeps the home screen and the offer.
  screens->OpenUI(UIName::UISelectColor, nullptr, true);
  screens->DestroyUI(UIName::UIStart);
  // There may be no current game screen, and then there is no panel to hide.
  if (UIGame* game = UIGame::Current()) screen_objects::Show(game->putInModeDrag, false);
  screens->DestroyUI(UIName::UIDiy);
}
