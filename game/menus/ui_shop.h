#pragma once
// The coin shop: the balance, the entry to the VIP offer, and one coin pack per price-list row
// from 51001 on, each buying its coins through the SDK's payment.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"
#include "game/tables/pricing_table.h"

class ItemBrainCoin : public engine::Component {
 public:
  engine::Ref<engine::Text> txtNum;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Text> txtCost;
  Class_PricingTable classPricingTable;
  bool hasRow = false;

  void Awake() override;  // finds its parts by their paths
  void Start() override;
  void SetData(const Class_PricingTable& row);
  // The grant of a confirmed coin pack (main thread): saved before the player is told.
  static void GrantCoins(const Class_PricingTable& row);
};

class UIShop : public UIBase {
 public:
  static constexpr double kVipRow = 51000;
  static constexpr double kFirstPackRow = 51001;

  engine::Ref<engine::Button> btnHome, btnReturn;
  engine::Ref<engine::Text> txtBrainpower, txtTitle;
  engine::Ref<engine::Transform> trsGrid, trsVip;
  engine::Ref<engine::Button> btnVip;
  engine::Ref<engine::Text> txtVIP;
  engine::Ref<engine::Transform> trsItemBrainGrid;
  engine::Ref<ItemBrainCoin> itemBrainCoin;
  std::vector<engine::Ref<ItemBrainCoin>> itemBrainCoins;
  // Declared so that scripts and templates can name the parts; the screen finds them by path.
  ENGINE_FIELDS_WITH_BASE(UIShop, UIBase, btnHome, btnReturn, txtBrainpower, txtTitle, trsGrid, trsVip,
                          btnVip, txtVIP, trsItemBrainGrid, itemBrainCoin)

  void OnAwake() override;
  void OnEnableUI() override;
  void OnDestoryUI() override;
  void Start() override;
  void AddEventHandlers() override;
  void RemoveEventHandlers() override;

  void OnPlayerDataChange();
  // The packs of `rows` (the price list in its order): the template cell takes the first pack
  // row, every later row a copy.
  void FillPacks(const std::vector<Class_PricingTable>& rows);
};
