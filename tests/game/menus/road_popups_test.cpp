// The pop-ups around the home screen: the VIP purchase, the rating chain and the settings switches.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/audio_mgr.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/menus/ui_retention.h"
#include "game/menus/ui_setting.h"
#include "sdk/simulated_sdk.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Walks the home screen's pop-ups through taps and typed text, then checks the player data, which
// pop-ups are open, and what the simulated SDK logged. Open lets half a second pass before it
// returns, so that a test taps a pop-up that has had time to settle. Sent compares a whole event
// line, key and value, while Called matches only the start of a call line, so arguments may follow
// the method name.
class RoadPopupsTest : public ::testing::Test {
 protected:
  void SetUp() override { h.Run("frames 3\nwait 1"); }
  template <class T = UIBase>
  T* Open(const char* name) {
    // The cast gives null when the screen is not a T, so a test that uses the pointer asserts on
    // it first. Tests that only tap can leave T at its default.
    auto* screen = dynamic_cast<T*>(UIManager::Instance()->OpenUI(name, nullptr, true));
    h.Run("wait 0.5");
    return screen;
  }
  bool IsOpen(const char* name) { return UIManager::Instance()->GetUIIsOpened(name); }
  bool Sent(const std::string& line) {
    auto lines = sdk_sim::SimulatedSdk::Current()->EventLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  bool Called(const std::string& method) {
    auto lines = sdk_sim::SimulatedSdk::Current()->CallLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(method, 0) == 0; });
  }
  Harness h;
};

TEST_F(RoadPopupsTest, VipPurchaseGrantsOnlyTheOrderedProduct) {
  // Manual results hold each purchase open until a pay-ok command names the product, which lets
  // the test answer with an id of its choice.
  h.Run("sdk payResult manual");
  Open("UIVip");
  h.Run("tap UIVip/BG/btnBuy\nframes 2\nsdk pay-ok COM.AND.MOPSEL.NOADS\nframes 3");
  EXPECT_FALSE(DataMgr::playerData.isVip);  // a product id that differs in case grants nothing
  EXPECT_TRUE(IsOpen("UIVip"));
  // The mismatched answer left the pop-up open, so the same button can start a second purchase.
  h.Run("tap UIVip/BG/btnBuy\nframes 2\nsdk pay-ok com.and.mopsel.noads\nframes 3");
  EXPECT_TRUE(DataMgr::playerData.isVip);
  EXPECT_TRUE(Called("ClearBanner"));
  EXPECT_FALSE(IsOpen("UIVip"));
  EXPECT_TRUE(UIManager::Instance()->GetUIActive("UITips"));
}

TEST_F(RoadPopupsTest, SurpriseLeadsToTheRatingAndFiveStarsToTheStoreReview) {
  DataMgr::curLevel = 7;
  DataMgr::playerData.isVip = true;  // no interstitial in the way
  Open("UISurprisedCoin");
  h.Run("tap UISurprisedCoin/BG/btnClaim\nwait 0.5");
  EXPECT_FALSE(IsOpen("UISurprisedCoin"));
  auto* rate = dynamic_cast<UIRate*>(UIManager::Instance()->uis["UIRate"].get());
  ASSERT_NE(rate, nullptr);
  EXPECT_FALSE(rate->btnOk->interactable);
  // Going from three stars down to one must also switch stars off, so the count is 1 and not 3.
  rate->GetStars(3);
  rate->GetStars(1);
  EXPECT_EQ(std::count_if(rate->imgStars.begin(), rate->imgStars.end(),
                          [](auto& star) { return star->gameObject().activeSelf(); }),
            1);
  h.Run("tap UIRate/BG/Stars/Star5\nframes 2\ntap UIRate/BG/btnOk\nframes 2");
  EXPECT_TRUE(Sent("rate_L7=5"));
  EXPECT_TRUE(Called("GGAppReview"));
  EXPECT_FALSE(IsOpen("UIFeedback"));
  EXPECT_TRUE(DataMgr::playerData.isAppReviewed);
}

TEST_F(RoadPopupsTest, FewerStarsOpenTheFeedbackWhichSendsTheComment) {
  DataMgr::curLevel = 3;
  Open("UIRate");
  // Four stars is the highest rating that still leads to the feedback instead of the store review.
  h.Run("tap UIRate/BG/Stars/Star4\nframes 2\ntap UIRate/BG/btnOk\nwait 0.5");
  EXPECT_TRUE(Sent("rate_L3=4"));
  ASSERT_TRUE(UIManager::Instance()->GetUIActive("UIFeedback"));
  h.Run("type UIFeedback/BG/inputComment more boxes please\ntap UIFeedback/BG/btnSubmit\nframes 2");
  EXPECT_TRUE(Sent("Feedback=more boxes please"));
  EXPECT_FALSE(IsOpen("UIFeedback"));
}

TEST_F(RoadPopupsTest, SettingsSwitchesAreSavedAtOnceAndTheLanguageIsAnnounced) {
  auto* settings = Open<UISetting>("UISetting");
  ASSERT_NE(settings, nullptr);
  h.Run("tap UISetting/BG/toggleMusicRow/toggleMusic\nframes 1");
  EXPECT_TRUE(DataMgr::playerData.isBGMMute);
  // Reads the file back while the panel is still open, so the save cannot depend on closing it.
  auto saved = DataMgr::LoadDataByBF((h.dataDir() / "PlayerData.txt").string());
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->isBGMMute);
  EXPECT_TRUE(AudioMgr::This->isBGMMute);
  // No frame runs after this, so the stored language, the event and the caption must all change
  // within the call. The caption is compared with GetLanguage, which by then answers in the new
  // language.
  settings->dropdownLanguage->SetValue(6);
  EXPECT_EQ(DataMgr::playerData.curLanguage, 6);
  EXPECT_TRUE(Sent("Language=DE"));
  EXPECT_EQ(settings->dropdownLanguage->captionText->text, DataMgr::GetLanguage(50));
}

}  // namespace
