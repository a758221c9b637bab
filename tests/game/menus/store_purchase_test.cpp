// Purchases: an order is granted once, only for its own product, and the grant is on disk
// before the player is told.
#include <gtest/gtest.h>

#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/menus/store_purchase.h"
#include "game/online/quarnel_listeners.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

struct Answer {
  // Used as the suffix of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* script;  // the store's answers to the one open VIP order
  bool granted;
};

class StorePurchaseTest : public ::testing::TestWithParam<Answer> {
 protected:
  // With manual results an order stays open until the test's script answers it.
  void SetUp() override { h.Run("sdk payResult manual\nframes 3"); }
  bool SavedVip() {
    // Reads the save file and not the memory; a save that cannot be loaded counts as not VIP.
    auto saved = DataMgr::LoadDataByBF((h.dataDir() / "PlayerData.txt").string());
    return saved && saved->isVip;
  }
  Harness h;
};

TEST_P(StorePurchaseTest, VipOrderIsGrantedOnlyForItsProduct) {
  const Answer& a = GetParam();
  UIManager::Instance()->OpenUI("UIVip", nullptr, true);
  h.Run("frames 2\ntap UIVip.btnBuy\nframes 2");
  h.Run(a.script);
  h.Run("frames 3");
  EXPECT_EQ(DataMgr::playerData.isVip, a.granted);
  EXPECT_EQ(SavedVip(), a.granted);
  // The banner is cleared exactly when the order is granted, and the dialog stays open after a
  // refusal so the player can try again.
  const std::string sdk = h.Output("print-sdk");
  EXPECT_EQ(sdk.find("ClearBanner") != std::string::npos, a.granted);
  EXPECT_EQ(UIManager::Instance()->GetUIIsOpened("UIVip"), !a.granted);
}

// LetterCase differs from the right product only in capitals, so product names have to match
// exactly.
INSTANTIATE_TEST_SUITE_P(Answers, StorePurchaseTest,
                         ::testing::Values(Answer{"Ok", "sdk pay-ok com.and.mopsel.noads", true},
                                           Answer{"WrongProduct", "sdk pay-ok com.and.mopsel.coins", false},
                                           Answer{"LetterCase", "sdk pay-ok com.and.mopsel.NOADS", false},
                                           Answer{"Error", "sdk pay-fail 3", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The SDK's listener can hear the same answer twice (a store retry, a second result path).
TEST(StorePurchaseOnce, RepeatedSuccessAndSuccessAfterErrorGrantNothingMore) {
  Harness h;
  h.Run("sdk payResult manual\nframes 3");
  Class_PricingTable pack;
  pack.Id = 51001;
  pack.Rewards = 100;
  pack.itemAndID = "com.and.mopsel.coins100";
  int grants = 0;
  store_purchase::Buy(pack, [&] { ++grants; });
  // The listener is called directly, which lets the test repeat an answer to one order.
  auto listener = QuarnelSDK::OnPayListener::instance();
  ASSERT_TRUE(listener);
  listener->onPayed("order-1", "com.and.mopsel.coins100");
  listener->onPayed("order-1", "com.and.mopsel.coins100");
  // Frames run before counting, so a grant put off to a later frame would be noticed as well.
  h.Run("frames 2");
  EXPECT_EQ(grants, 1);

  store_purchase::Buy(pack, [&] { ++grants; });
  // Fetched again, because the second Buy may have put a new listener in place.
  listener = QuarnelSDK::OnPayListener::instance();
  listener->onError(6, "cancelled");
  // The error has already ended this order, so the late success must leave the count at 1 from the
  // first purchase.
  listener->onPayed("order-2", "com.and.mopsel.coins100");
  h.Run("frames 2");
  EXPECT_EQ(grants, 1);
}

}  // namespace
