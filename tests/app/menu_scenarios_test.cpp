// Driver scenarios of the menu screens, as a tester writes them: field paths, taps, the clock,
// the simulated SDK, and the save as print-save shows it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/driver/inspect.h"
#include "engine/ui/dropdown.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Reads the save as it stands at the moment of the call, so a check made after further commands
// needs a fresh call. Output that is not JSON makes parse throw, which fails the test.
nlohmann::json Save(Harness& h) {
  return nlohmann::json::parse(h.Output("print-save"));
}

// Plain substring search over the whole log: a match anywhere counts, so the searched text must be
// specific enough not to occur inside another line.
bool Has(const std::string& log, const std::string& line) {
  return log.find(line) != std::string::npos;
}

TEST(MenuScenarios, SignInWeekThenNothingMore) {
  Harness h;
  h.Run("frames 3");
  // Running totals after each claim, not daily rewards: the steps are 250, 0, 300, 0, 350, 0 and
  // 550. On the second, fourth and sixth days a claim leaves the coins as they were.
  const double coins[] = {250, 250, 550, 550, 900, 900, 1450};
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    // The clock moves on one day per pass, because a day's claim turns the button inactive. day +
    // 1 stays within 1 to 7, so the single leading zero always gives a valid date.
    h.Run("clock 2026-06-0" + std::to_string(day + 1) +
          " 09:00:00\nopen UISignIn\nwait 0.6\nexpect UISignIn.btnClaim active\ntap UISignIn.btnClaim\n"
          "frames 1\nexpect UISignIn.btnClaim inactive\ntap UISignIn.btnClose\nframes 1");
    EXPECT_EQ(Save(h)["coin"], coins[day]);
    EXPECT_EQ(Save(h)["reciveSignDays"], day + 1);
  }
  // On the eighth day neither button may grant more: the claim is inactive, and a tap on the
  // next-day button must leave both the count and the coins alone.
  h.Run(
      "clock 2026-06-08 09:00:00\nopen UISignIn\nwait 0.6\nexpect UISignIn.btnClaim inactive\n"
      "tap UISignIn.btnNextDay\nframes 2");
  EXPECT_EQ(Save(h)["reciveSignDays"], 7);
  EXPECT_EQ(Save(h)["coin"], 1450);
  // Compared as an ordered array, so the order of unlocking matters too. It holds three entries,
  // as many as there were days without coins.
  EXPECT_EQ(Save(h)["list_SignInUnlockSprite"], nlohmann::json({7, 8, 9}));
}

// The clock is set once and never moved on, so the second signed day can only come from the video.
TEST(MenuScenarios, NextDayClaimByVideo) {
  Harness h;
  h.Run(
      "frames 3\nclock 2026-06-01 09:00:00\nopen UISignIn\nwait 0.6\ntap UISignIn.btnClaim\nframes 1\n"
      "tap UISignIn.btnNextDay\nframes 2");
  EXPECT_EQ(Save(h)["reciveSignDays"], 1);  // nothing before the video is earned
  // The reward is reported before the advertisement closes; the count is read only after both and
  // a few more frames.
  h.Run("sdk reward\nsdk close-ad\nframes 3");
  EXPECT_EQ(Save(h)["reciveSignDays"], 2);
  EXPECT_TRUE(Has(h.Output("print-events"), "UIGameOver_GetCoin_RewadAd_Success="));
}

// Five stars lead to the store review and no feedback form; four stars open the form instead.
TEST(MenuScenarios, RatingChain) {
  Harness h;
  h.Run("frames 3\nopen UIRate\nwait 0.6\ntap UIRate/BG/Stars/Star5\ntap UIRate.btnOk\nframes 2");
  EXPECT_TRUE(Has(h.Output("print-sdk"), "GGAppReview"));
  EXPECT_TRUE(Has(h.Output("print-events"), "RateFiveStar="));
  EXPECT_FALSE(Has(h.Output("print-screens"), "UIFeedback active"));
  h.Run("open UIRate\nwait 0.6\ntap UIRate/BG/Stars/Star4\ntap UIRate.btnOk\nframes 2");
  EXPECT_TRUE(Has(h.Output("print-screens"), "UIFeedback active"));
  h.Run("type UIFeedback.inputComment more boxes please\ntap UIFeedback.btnSubmit\nframes 1");
  EXPECT_TRUE(Has(h.Output("print-events"), "Feedback=more boxes please"));
  EXPECT_EQ(Save(h)["isAppReviewed"], true);
}

// With manual payment results each tap on buy waits for the answer given here. The two refused
// answers come first, while the dialog is still open to be tapped again; the accepted one closes
// it.
TEST(MenuScenarios, VipPurchaseOkWrongProductErrorAndDuplicate) {
  Harness h;
  h.Run("frames 3\nsdk payResult manual");
  h.Run("open UIVip\nwait 0.6\ntap UIVip.btnBuy\nframes 1\nsdk pay-ok com.and.mopsel.other\nframes 2");
  EXPECT_EQ(Save(h)["isVip"], false);
  h.Run("tap UIVip.btnBuy\nframes 1\nsdk pay-fail 6\nframes 2");
  EXPECT_EQ(Save(h)["isVip"], false);
  h.Run("tap UIVip.btnBuy\nframes 1\nsdk pay-ok com.and.mopsel.noads\nframes 2");
  EXPECT_EQ(Save(h)["isVip"], true);
  EXPECT_FALSE(Has(h.Output("print-screens"), "UIVip active"));
  // Taken after the purchase, so comparing the whole log shows any SDK call that the repeated
  // answer would cause.
  const std::string sdk = h.Output("print-sdk");
  h.Run("pay-repeat com.and.mopsel.noads\nframes 2");  // the same answer once more
  EXPECT_EQ(h.Output("print-sdk"), sdk);               // no second banner clear
}

TEST(MenuScenarios, SettingsSaveAtOnceAndLanguageSwitchesTexts) {
  Harness h;
  h.Run("frames 3\nopen UISetting\nwait 0.6\nexpect UISetting.txtTitle SETTINGS");
  h.Run("tap UISetting.toggleMusic\ntap UISetting.toggleSound\ntap UISetting.toggleVibration\nframes 1");
  const auto save = Save(h);
  // One tap flips each setting, but the fields differ in sense: the mute flags become true, while
  // isVibrate becomes false.
  EXPECT_EQ(save["isBGMMute"], true);
  EXPECT_EQ(save["isSoundMute"], true);
  EXPECT_EQ(save["isVibrate"], false);
  h.Run("choose 6 UISetting.dropdownLanguage\nframes 1\nexpect UISetting.txtTitle EINSTELLUNGEN");
  EXPECT_EQ(Save(h)["curLanguage"], 6);
  EXPECT_TRUE(Has(h.Output("print-events"), "Language=DE"));
}

// A first start on an Italian device takes the interface language 12, which has no option of
// its own: the list's caption reads English, its value stays 12, and French can be chosen.
TEST(MenuScenarios, AnItalianDeviceSeesEnglishInTheLanguageListAndCanChooseFrench) {
  driver::HostOptions options;
  options.dataDir = testing_support::MakeTempDir("lunchbox-italian").string();
  options.sdkConfig = options.dataDir + "/sdk.json";
  // The configuration has to be on disk before the harness is built from these options.
  std::ofstream(options.sdkConfig) << R"({ "locale": "it-IT" })";
  Harness h(options);
  h.Run("frames 3");
  EXPECT_EQ(Save(h)["curLanguage"], 12);
  const std::string list = "UISetting/BG/dropdownLanguage";
  h.Run("open UISetting\nwait 0.6\nexpect " + list + "/Label English");
  // The caption alone cannot tell 12 from the real English option, so the value is read from the
  // component.
  EXPECT_EQ(driver::FindObject(list).GetComponent<engine::Dropdown>()->value(), 12);
  h.Run("choose 11 " + list + "\nframes 1\nexpect " + list + "/Label Français");
  EXPECT_EQ(Save(h)["curLanguage"], 11);
  EXPECT_TRUE(Has(h.Output("print-events"), "Language=FR"));
}

TEST(MenuScenarios, ShopWithoutPacksStillWorks) {
  Harness h;
  h.Run("frames 3\nopen UIShop main\nwait 0.6\nexpect UIShop/BG/Top/btnReturn active");
  EXPECT_TRUE(Has(h.Output("print-events"), "Opentopup="));
  h.Run("tap UIShop/BG/Top/btnReturn\nframes 1");
  EXPECT_FALSE(Has(h.Output("print-screens"), "UIShop active"));
}

}  // namespace
