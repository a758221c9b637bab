/*
 * Sells the VIP row and applies it to the player record. Start loads the row and wires the
 * purchase; GrantVip saves the result, tells the other screens through OnPlayerDataChange and
 * closes the offer.
 */
#include "game/menus/ui_vip.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/core/ui_tips_manager.h"
#include "game/menus/store_purchase.h"
#include "game/online/quarnel_app.h"

ENGINE_REGISTER_COMPONENT(UIVip);

void UIVip::Start() {
  if (const Class_PricingTable* row = PricingTable::list.Find(kVipRow)) classPricingTable = *row;
  if (txtPrice) txtPrice->text = "USD $" + engine::ToText(classPricingTable.Price);
  screen_buttons::OnClick(btnClose, [] { UIManager::Instance()->DestroyUI(UIName::UIVip); });
  // A local copy lets the lambdas capture the row instead of the screen, so the grant does not
  // depend on this object still existing.
  const Class_PricingTable row = classPricingTable;
  screen_buttons::OnClick(btnBuy, [row] { store_purchase::Buy(row, [row] { GrantVip(row); }); });
  screen_objects::Show(btnRestore, false);
}

void UIVip::GrantVip(const Class_PricingTable& row) {
  PlayerData& player = DataMgr::playerData;
  player.coin += row.Rewards;
  // AdGates::Interstitial reads this flag and goes straight to its continuation for a VIP;
  // rewarded videos do not test it and stay available.
  player.isVip = true;
  DataMgr::SavePlayerData();  // a paid grant is on disk before the player is told
  QuarnelApp::ClearBanner();
  if (UITipsManager::Instance) UITipsManager::Instance->ShowTips("Recharge succeeded", 1);
  engine::Log::Info("交易成功");
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  UIManager::Instance()->DestroyUI(UIName::UIVip);
}
