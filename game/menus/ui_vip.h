#pragma once
// The VIP offer: buys the price list's "NO ADS" product, which switches interstitial
// advertisements off for good and removes the banner.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"
#include "game/tables/pricing_table.h"

class UIVip : public UIBase {
 public:
  static constexpr double kVipRow = 51000;

  engine::Ref<engine::Text> txtTitle, txtTips1, txtTips2, txtRestore;
  engine::Ref<engine::Button> btnClose, btnBuy, btnRestore;
  engine::Ref<engine::Text> txtPrice;
  Class_PricingTable classPricingTable;
  ENGINE_FIELDS_WITH_BASE(UIVip, UIBase, txtTitle, txtTips1, txtTips2, txtRestore, btnClose, btnBuy,
                          btnRestore, txtPrice)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;

  // The grant of a confirmed purchase (main thread).
  static void GrantVip(const Class_PricingTable& row);
};
