/*
 * Builds the shop screen from the price list and credits paid coins to the player record. OnAwake
 * finds the parts by path, then Start wires the buttons and has FillPacks turn pack rows into
 * cells. A cell keeps its own copy of a row and hands it to store_purchase::Buy when tapped.
 * GrantCoins then changes and saves DataMgr::playerData and dispatches OnPlayerDataChange, through
 * which the balance and the VIP button catch up without the cells knowing the screen.
 */
#include "game/menus/ui_shop.h"

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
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
#include "game/online/sdk_custom_event_name.h"

ENGINE_REGISTER_COMPONENT(ItemBrainCoin);
ENGINE_REGISTER_COMPONENT(UIShop);

namespace {

// Gives an empty Ref when the path leads nowhere, which is why texts and cells are tested before
// they are written to.
template <class T>
engine::Ref<T> Part(engine::Transform& root, std::string_view path) {
  engine::Transform* t = root.Find(path);
  return t ? engine::Ref<T>(t->gameObject().GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace

void ItemBrainCoin::Awake() {
  txtNum = Part<engine::Text>(transform(), "txtNum");
  btnBuy = Part<engine::Button>(transform(), "btnBuy");
  txtCost = Part<engine::Text>(transform(), "btnBuy/txtCost");
}

void ItemBrainCoin::Start() {
  screen_buttons::OnClick(btnBuy, this, [](ItemBrainCoin& cell) {
    if (!cell.hasRow) return;  // a cell without a price-list row sells nothing
    // The row is copied and GrantCoins is static, so the grant needs neither this cell nor the
    // screen to exist still, and a later SetData cannot change what is granted.
    const Class_PricingTable row = cell.classPricingTable;
    store_purchase::Buy(row, [row] { GrantCoins(row); });
  });
}

// Writes only through the labels Awake found, so it has to run after Awake for the texts to
// appear. Setting hasRow is what lets the buy button act.
void ItemBrainCoin::SetData(const Class_PricingTable& row) {
  classPricingTable = row;
  hasRow = true;
  if (txtNum) txtNum->text = "X" + engine::ToText(row.Rewards);
  if (txtCost) txtCost->text = "$" + engine::ToText(row.Price);
}

// Adds to the balance: with 200 coins, a row whose Rewards is 500 leaves 700. The event follows
// the change so that its listeners read the new total.
void ItemBrainCoin::GrantCoins(const Class_PricingTable& row) {
  engine::Log::Info("交易成功");
  DataMgr::playerData.coin += row.Rewards;
  DataMgr::SavePlayerData();  // a paid grant is on disk before the player is told
  if (UITipsManager::Instance) UITipsManager::Instance->ShowTips("Recharge succeeded", 1);
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
}

void UIShop::OnAwake() {
  engine::Transform& root = transform();
  btnHome = Part<engine::Button>(root, "BG/Top/btnHome");
  btnReturn = Part<engine::Button>(root, "BG/Top/btnReturn");
  txtBrainpower = Part<engine::Text>(root, "BG/Top/bgBrainpower/txtBrainpower");
  txtTitle = Part<engine::Text>(root, "BG/Top/txtTitle");
  const std::string grid = "BG/Scroll View/Viewport/trsGrid";
  trsGrid = engine::Ref<engine::Transform>(root.Find(grid));
  trsVip = engine::Ref<engine::Transform>(root.Find(grid + "/trsVip"));
  btnVip = Part<engine::Button>(root, grid + "/trsVip/btnVip");
  txtVIP = Part<engine::Text>(root, grid + "/trsVip/btnVip/txtVIP");
  trsItemBrainGrid = engine::Ref<engine::Transform>(root.Find(grid + "/trsItemBrainGrid"));
  itemBrainCoin = Part<ItemBrainCoin>(root, grid + "/trsItemBrainGrid/ItemBrainCoin");
  // The list starts with the template cell; FillPacks appends its copies behind it.
  itemBrainCoins.clear();
  if (itemBrainCoin) itemBrainCoins.push_back(itemBrainCoin);
}

void UIShop::OnEnableUI() {
  OnPlayerDataChange();
  if (txtVIP)
    if (const Class_PricingTable* vip = PricingTable::list.Find(kVipRow)) txtVIP->text = vip->Name;
  QuarnelApp::CustomEvent(SDKCustomEventName::OpenShopBuyBrainCoin, DataMgr::GetVer());
}

void UIShop::OnDestoryUI() {}

void UIShop::AddEventHandlers() {
  EventManager::AddEvent(EventName::OnPlayerDataChange, this, &UIShop::OnPlayerDataChange);
}

void UIShop::RemoveEventHandlers() {
  EventManager::RemoveEvent(EventName::OnPlayerDataChange, this, &UIShop::OnPlayerDataChange);
}

void UIShop::Start() {
  using screen_buttons::OnClick;
  OnClick(btnHome, [] { UIManager::Instance()->OpenUI(UIName::UIStart, nullptr, false); });
  OnClick(btnReturn, [] { UIManager::Instance()->DestroyUI(UIName::UIShop); });
  OnClick(btnVip, [] { UIManager::Instance()->OpenUI(UIName::UIVip, nullptr, false); });
  FillPacks(std::vector<Class_PricingTable>(PricingTable::list.begin(), PricingTable::list.end()));
}

void UIShop::OnPlayerDataChange() {
  if (txtBrainpower) txtBrainpower->text = engine::ToText(DataMgr::playerData.coin);
  // GrantVip dispatches this event too, so the button locks once the VIP purchase is granted.
  if (btnVip) btnVip->SetInteractable(!DataMgr::playerData.isVip);
}

// Rows are told apart by Id: of 51000, 51001 and 51002, the first matches neither branch, the
// second fills the template and the third gets a copy. Earlier copies are not removed, so a second
// call would add the packs again.
void UIShop::FillPacks(const std::vector<Class_PricingTable>& rows) {
  if (!itemBrainCoin || !trsItemBrainGrid) return;
  screen_objects::Show(itemBrainCoin, true);  // the copies start out shown, like their template
  bool templateFilled = false;
  for (const Class_PricingTable& row : rows) {
    if (row.Id == kFirstPackRow) {
      itemBrainCoin->SetData(row);
      templateFilled = true;
    } else if (row.Id > kFirstPackRow) {
      engine::GameObject* copy = engine::Instantiate(itemBrainCoin->gameObject(), trsItemBrainGrid.get());
      copy->transform().SetLocalPosition({0, 0, 0});
      copy->transform().SetLocalScale({1, 1, 1});
      engine::Ref<ItemBrainCoin> cell(copy->GetComponent<ItemBrainCoin>());
      if (!cell) continue;
      cell->SetData(row);
      itemBrainCoins.push_back(cell);
    }
  }
  // The shipped list has no packs: the template cell offers nothing rather than a purchase
  // without a row.
  screen_objects::Show(itemBrainCoin, templateFilled);
}
