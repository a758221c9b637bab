// The seven-day sign-in: its states, the rewards by day, the next-day button and the countdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/menus/ui_sign_in.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Drives the game through Harness scripts, one command per line, and mixes them with direct calls
// on the screen object. What the player has claimed lives in static DataMgr::playerData, so a
// screen that is closed and opened again works its state out from there.
class SignInTest : public ::testing::Test {
 protected:
  // The clock is set before any screen opens, so that "today" is the same date on every run.
  void SetUp() override { h.Run("clock 2026-05-04 10:00:00\nframes 3"); }
  UISignIn* Open() {
    auto* screen = dynamic_cast<UISignIn*>(UIManager::Instance()->OpenUI("UISignIn", nullptr, true));
    h.Run("frames 1");
    return screen;
  }
  void Close() {
    UIManager::Instance()->DestroyUI("UISignIn");
    h.Run("frames 1");
  }
  // activeSelf reads the button's own flag, so a hidden parent would not make this false.
  static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject().activeSelf(); }
  Harness h;
};

TEST_F(SignInTest, FirstOpeningOffersTheClaimAndMarksDayOne) {
  UISignIn* s = Open();
  EXPECT_TRUE(Shown(s->btnClaim));
  EXPECT_FALSE(Shown(s->btnNextDay));
  // The countdown belongs to the state after a claim; while the claim is on offer it stays hidden.
  EXPECT_FALSE(s->txtTime->gameObject().activeSelf());
  EXPECT_TRUE(s->list_ItemSignIn[0]->objCurDay->activeSelf());
  EXPECT_FALSE(s->list_ItemSignIn[1]->objCurDay->activeSelf());
}

TEST_F(SignInTest, EachClaimGivesItsDaysRewardAndTheNextDayButtonTakesOver) {
  struct Day {
    double coins;
    // All the stickers unlocked so far, not just this day's.
    std::vector<double> stickers;
  };
  // Running totals: days 1, 3, 5 and 7 add 250, 300, 350 and 550 coins (250, 550, 900, 1450), and
  // days 2, 4 and 6 add stickers 7, 8 and 9.
  const Day after[] = {{250, {}},     {250, {7}},       {550, {7}},       {550, {7, 8}},
                       {900, {7, 8}}, {900, {7, 8, 9}}, {1450, {7, 8, 9}}};
  UISignIn* s = Open();
  s->GetAward();  // today's claim
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    // GetAward is called directly and grants again on the same date, so it is the choice of button
    // that keeps the free claim to once a day.
    if (day > 0) s->GetAward();  // the next-day button's grant
    EXPECT_EQ(DataMgr::playerData.coin, after[day].coins);
    EXPECT_EQ(DataMgr::playerData.list_SignInUnlockSprite, after[day].stickers);
    EXPECT_EQ(DataMgr::playerData.reciveSignDays, day + 1);
    EXPECT_EQ(s->txtCoin->text, engine::ToText(after[day].coins));
    EXPECT_FALSE(Shown(s->btnClaim));
    EXPECT_TRUE(Shown(s->btnNextDay));
    EXPECT_TRUE(s->txtTime->gameObject().activeSelf());
  }
  // After the seventh grant the button stays visible but is greyed and cannot be pressed.
  EXPECT_FALSE(s->btnNextDay->interactable);
  EXPECT_EQ(s->imgNextDay->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
  for (auto& cell : s->list_ItemSignIn) EXPECT_TRUE(cell->objGet->activeSelf());
  // Reading the file back shows that the grants were saved and not just held in memory.
  auto saved = DataMgr::LoadDataByBF((h.dataDir() / "PlayerData.txt").string());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->reciveSignDays, 7);
}

TEST_F(SignInTest, NextDayButtonGrantsOnlyAnEarnedVideo) {
  UISignIn* s = Open();
  s->GetAward();
  // The tap by itself must leave the count at 1; the second day is granted after the reward answer
  // and the closing of the ad.
  h.Run("wait 0.5\ntap UISignIn/BG/btnNextDay\nframes 2");
  EXPECT_EQ(DataMgr::playerData.reciveSignDays, 1);
  h.Run("sdk reward\nsdk close-ad\nframes 3");
  EXPECT_EQ(DataMgr::playerData.reciveSignDays, 2);
  EXPECT_EQ(DataMgr::playerData.list_SignInUnlockSprite, std::vector<double>{7});
}

TEST_F(SignInTest, TheNextDayOffersTheClaimAgainForTheNextCell) {
  Open()->GetAward();
  Close();
  // This is 22 hours after the first claim, so what counts is the new calendar date and not a full
  // 24 hours.
  h.Run("clock 2026-05-05 08:00:00");
  UISignIn* s = Open();
  EXPECT_TRUE(Shown(s->btnClaim));
  EXPECT_FALSE(Shown(s->btnNextDay));
  EXPECT_TRUE(s->list_ItemSignIn[0]->objGet->activeSelf());
  EXPECT_TRUE(s->list_ItemSignIn[1]->objCurDay->activeSelf());
}

TEST_F(SignInTest, CountdownRunsToLocalMidnight) {
  h.Run("clock 2026-05-04 23:59:55");
  UISignIn* s = Open();
  // No claim has been made, so the countdown is hidden here, yet its text is kept up to date.
  EXPECT_EQ(s->txtTime->text, "00:00:05");
  // The expected text follows from the set clock, 60 - 57 = 3; the wait only gives the screen time
  // to refresh its text.
  h.Run("clock 2026-05-04 23:59:57\nwait 1.1");
  EXPECT_EQ(s->txtTime->text, "00:00:03");
}

TEST_F(SignInTest, AScreenLeftOpenAcrossMidnightOffersTheNewDaysClaimAndCountsTheNewDay) {
  h.Run("clock 2026-05-04 23:59:58");
  UISignIn* s = Open();
  s->GetAward();
  ASSERT_TRUE(Shown(s->btnNextDay));
  EXPECT_EQ(s->txtTime->text, "00:00:02");
  struct Step {
    const char* now;
    const char* left;
  };
  // Exactly at midnight the text is 00:00:00 and not 24:00:00; one second later 86400 - 1 seconds
  // are left, which reads 23:59:59.
  const Step steps[] = {{"2026-05-05 00:00:00", "00:00:00"}, {"2026-05-05 00:00:01", "23:59:59"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.now);
    h.Run(std::string("clock ") + step.now + "\nwait 1.1");
    EXPECT_EQ(s->txtTime->text, step.left);
    // The screen is not opened again, so the running countdown itself has to bring back the claim
    // and move the day mark to the second cell.
    EXPECT_TRUE(Shown(s->btnClaim));
    EXPECT_FALSE(Shown(s->btnNextDay));
    EXPECT_FALSE(DataMgr::isSignInToday);
    EXPECT_TRUE(s->list_ItemSignIn[0]->objGet->activeSelf());
    EXPECT_TRUE(s->list_ItemSignIn[1]->objCurDay->activeSelf());
  }
  s->GetAward();  // the new day's claim
  EXPECT_EQ(DataMgr::playerData.reciveSignDays, 2);
  EXPECT_EQ(DataMgr::playerData.list_SignInUnlockSprite, std::vector<double>{7});
  EXPECT_TRUE(Shown(s->btnNextDay));
  EXPECT_EQ(s->txtTime->text, "23:59:59");
}

// A zone with daylight saving (UTC+1, UTC+2 from the last Sunday of March to the last Sunday
// of October), no zone database needed.
class ZoneWithDaylightSaving {
 public:
  // POSIX counts offsets westward, so CET-1 means UTC+1. M3.5.0 is the last Sunday of March, at
  // the default hour of 02:00, and /3 moves the October change to 03:00. tzset makes the C library
  // read the new value.
  ZoneWithDaylightSaving() {
    // The value is copied because setenv may invalidate the pointer from getenv. An empty optional
    // means TZ was not set, which the destructor restores by unsetting it.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~ZoneWithDaylightSaving() {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(SignInTest, CountdownCountsTheRealTimeLeftOnDaysTheClocksChange) {
  // Declared before the clock is set and kept until the end, since the local times below have to
  // be read in this zone.
  ZoneWithDaylightSaving zone;
  struct Case {
    const char* now;
    const char* left;
  };
  // At 00:30 a plain day has 23.5 hours left. The March day is an hour shorter, giving 22:30, and
  // the October day an hour longer, giving 24:30. By noon in October the change is past, so 12
  // hours remain.
  const Case cases[] = {
      {"2026-03-29 00:30:00", "22:30:00"},  // the clocks go forward at 02:00
      {"2026-03-29 23:59:55", "00:00:05"}, {"2026-10-25 00:30:00", "24:30:00"},  // and back at 03:00
      {"2026-10-25 12:00:00", "12:00:00"}, {"2026-12-31 23:00:00", "01:00:00"},  // into the next year
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    h.Run(std::string("clock ") + c.now);
    UISignIn* s = Open();
    EXPECT_EQ(s->txtTime->text, c.left);
    Close();
  }
}

}  // namespace

namespace {

TEST_F(SignInTest, AClaimAtSevenOrMoreDaysGrantsNothing) {
  // 7 is the full week and 8 is a count beyond it; both have to be treated as finished.
  for (int days : {7, 8}) {
    SCOPED_TRACE(days);
    DataMgr::playerData.reciveSignDays = days;
    DataMgr::playerData.coin = 10;
    // The last claim lies days back, so the date alone would allow a new one and only the count
    // can refuse it.
    DataMgr::playerData.lastReciveSignDate = "2026-05-01-09:00:00";
    UISignIn* s = Open();
    EXPECT_FALSE(Shown(s->btnClaim));
    EXPECT_FALSE(s->btnNextDay->interactable);
    s->GetAward();
    EXPECT_EQ(DataMgr::playerData.coin, 10);
    EXPECT_EQ(DataMgr::playerData.reciveSignDays, days);
    // A refused claim must not move the date either.
    EXPECT_EQ(DataMgr::playerData.lastReciveSignDate, "2026-05-01-09:00:00");
    Close();
  }
}

}  // namespace
