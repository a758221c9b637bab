/*
 * Exercises the static helpers of Tool group by group with fixed inputs: dates, digits, plane
 * geometry, shuffling, text checks and number formats. Tests that depend on the current time pin
 * the engine clock first, and TearDown hands it back to the system. The zone conversion test works
 * on the process's TZ variable instead and restores it itself.
 */
#include "game/core/tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"
#include "engine/platform/clock.h"

namespace {

class ToolTest : public ::testing::Test {
 protected:
  // The clock is static, so a pinned time would otherwise carry over into the next test.
  void TearDown() override { engine::Clock::UseSystemClock(); }
  // 2024-03-15 10:00:00 local time in a zone one hour east of UTC.
  void SetNoonish() { engine::Clock::Set(1710493200 - 3600, 3600); }
};

TEST_F(ToolTest, IsTodayComparesTheLocalDate) {
  SetNoonish();
  EXPECT_FALSE(Tool::IsToday(""));
  EXPECT_TRUE(Tool::IsToday("2024-03-15-00:00:00"));
  // The first and last second of the pinned day both count as today, so the time of day is
  // ignored. One second before midnight, or the same day a year earlier, does not.
  EXPECT_TRUE(Tool::IsToday("2024-03-15-23:59:59"));
  EXPECT_FALSE(Tool::IsToday("2024-03-14-23:59:59"));
  EXPECT_FALSE(Tool::IsToday("2023-03-15-12:00:00"));
  // The month check ignores the day but still tells February from March.
  EXPECT_TRUE(Tool::IsToMonth("2024-03-01-08:00:00"));
  EXPECT_FALSE(Tool::IsToMonth("2024-02-15-08:00:00"));
}

TEST_F(ToolTest, IsTodayOfAStampNotInTheExactFormatIsFalseAndLogged) {
  SetNoonish();
  int errors = 0;
  // Counts warnings. The hook captures a local by reference, so it has to be removed before the
  // function ends.
  int hook = engine::Log::AddHook([&](engine::LogType type, const std::string&, const std::string&) {
    errors += type == engine::LogType::Warning;
  });
  // The stamps break the format in different ways: a blank for a dash, a missing leading zero, no
  // seconds, a day that does not exist, hour 24, plain text and a trailing character.
  for (const char* bad : {"2024-03-15 10:00:00", "2024-3-15-10:00:00", "2024-03-15-10:00",
                          "2024-02-30-10:00:00", "2024-03-15-24:00:00", "garbage", "2024-03-15-10:00:00x"})
    EXPECT_FALSE(Tool::IsToday(bad)) << bad;
  engine::Log::RemoveHook(hook);
  // One warning for each of the seven stamps, neither skipped nor doubled.
  EXPECT_EQ(errors, 7);
}

TEST_F(ToolTest, DateTimeNowIsTheClocksUnixTime) {
  engine::Clock::Set(1700000000);
  EXPECT_EQ(Tool::GetDateTimeNow(), 1700000000);
}

TEST_F(ToolTest, ConvertLongToDateTimeUsesTheOffsetOfThatInstant) {
  // A zone with daylight saving (UTC+1, UTC+2 in summer), no zone database needed.
  const char* old = std::getenv("TZ");
  // Copied because the pointer from getenv may become invalid once setenv changes the variable.
  std::string saved = old ? old : "";
  // In POSIX notation -1 means one hour east of UTC. Summer time runs from the last Sunday in
  // March to the last Sunday in October, and tzset makes the C library read the new value.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  engine::Clock::UseSystemClock();
  EXPECT_EQ(Tool::ConvertLongToDateTime(1704110400), "2024-01-01 13:00:00");  // 12:00 UTC in winter
  EXPECT_EQ(Tool::ConvertLongToDateTime(1719835200), "2024-07-01 14:00:00");  // 12:00 UTC in summer
  // Zero is treated as a real instant, the epoch, shown an hour ahead because of the zone.
  EXPECT_EQ(Tool::ConvertLongToDateTime(0), "1970-01-01 01:00:00");
  // A variable that was not set before is removed rather than left behind as an empty one.
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(ToolTest, DigitFiltersAndNumberFormat) {
  EXPECT_EQ(Tool::RemoveNotNumber("Level12"), "12");
  // Text without digits gives "0" and not an empty string, so the result can still be read as a
  // number.
  EXPECT_EQ(Tool::RemoveNotNumber("Level"), "0");
  EXPECT_EQ(Tool::RemoveNumber("Level12"), "Level");
  EXPECT_EQ(Tool::NumberFormat(9), "09");
  EXPECT_EQ(Tool::NumberFormat(5), "05");
  EXPECT_EQ(Tool::NumberFormat(10), "10");
  EXPECT_EQ(Tool::NumberFormat(12), "12");
}

TEST_F(ToolTest, PlaneGeometry) {
  engine::Vector3 hit;
  // The result is 1 when the segments meet, -1 when only their extended lines do, and 0 when there
  // is no single crossing. The diagonals here cross at (1, 1).
  EXPECT_EQ(Tool::GetIntersection({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, hit), 1);
  EXPECT_FLOAT_EQ(hit.x, 1);
  EXPECT_FLOAT_EQ(hit.y, 1);
  // The lines y = x and x + y = 3 meet at (1.5, 1.5), past the end of the first segment at (1, 1).
  EXPECT_EQ(Tool::GetIntersection({0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {4, -1, 0}, hit), -1);
  EXPECT_EQ(Tool::GetIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, hit), 0) << "parallel";
  EXPECT_EQ(Tool::GetIntersection({1, 1, 0}, {1, 1, 0}, {0, 1, 0}, {2, 1, 0}, hit), 0) << "no length";

  std::vector<engine::Vector3> square{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  std::vector<engine::Vector3> shifted{{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
  std::vector<engine::Vector3> far{{5, 5, 0}, {6, 5, 0}, {6, 6, 0}};
  // The outlines cross at (2, 1) and (1, 2).
  EXPECT_TRUE(Tool::GetRectLineIntersect(square, shifted));
  EXPECT_FALSE(Tool::GetRectLineIntersect(square, far));
  EXPECT_TRUE(Tool::IsPointInPolygon({1, 1, 0}, square));
  EXPECT_FALSE(Tool::IsPointInPolygon({3, 1, 0}, square));
  // With one edge counted in and the opposite one out, a point on the border between two stacked
  // squares belongs to just one of them.
  EXPECT_TRUE(Tool::IsPointInPolygon({1, 0, 0}, square)) << "lower edge included";
  EXPECT_FALSE(Tool::IsPointInPolygon({1, 2, 0}, square)) << "upper edge excluded";
}

TEST_F(ToolTest, RandomSortKeepsEveryElement) {
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  auto sorted = Tool::RandomSortList(list);
  std::sort(sorted.begin(), sorted.end());
  // The input is ascending, so sorting the shuffled result must give it back; a lost or doubled
  // element would show.
  EXPECT_EQ(sorted, list);
}

TEST_F(ToolTest, TextChecks) {
  EXPECT_TRUE(Tool::CheckEmail("a.b-c_d@mail.example.com"));
  EXPECT_FALSE(Tool::CheckEmail("no at sign"));
  EXPECT_FALSE(Tool::CheckEmail("x y@mail.com"));
  // A domain without a dot is refused.
  EXPECT_FALSE(Tool::CheckEmail("a@b"));
  EXPECT_TRUE(Tool::CheckNickName("Player1"));
  EXPECT_TRUE(Tool::CheckNickName("玩家One"));
  EXPECT_FALSE(Tool::CheckNickName(""));
  EXPECT_FALSE(Tool::CheckNickName("a b"));
  EXPECT_FALSE(Tool::CheckNickName("é"));
  // 0xE4 opens a three-byte UTF-8 sequence, but just two bytes are present.
  EXPECT_FALSE(Tool::CheckNickName("\xE4\xB8"));  // cut-off sequence
  EXPECT_EQ(Tool::GetPathPoint("a1b22c333", "[0-9]+"), (std::vector<std::string>{"1", "22", "333"}));
  // The dot also matches a line break, so one match can span lines.
  EXPECT_EQ(Tool::GetPathPoint("<a>\nx</a>", "<a>.*</a>"), (std::vector<std::string>{"<a>\nx</a>"}));
  EXPECT_TRUE(Tool::GetPathPoint("  ", "x").empty());
}

TEST_F(ToolTest, NumberFormats) {
  EXPECT_EQ(Tool::GetTimeFormat(3725), "1:02:05");
  EXPECT_EQ(Tool::GetTimeFormat2(125), "2:05");
  EXPECT_EQ(Tool::GetRewardFormat(999, 0), "999");
  EXPECT_EQ(Tool::GetRewardFormat(1500, 1), "1.5K");
  // 2.5 rounds to the even 2, while 3.5 below rounds to the even 4.
  EXPECT_EQ(Tool::GetRewardFormat(2500, 0), "2K") << "half to even";
  EXPECT_EQ(Tool::GetRewardFormat(3500000, 0), "4M");
  EXPECT_EQ(Tool::GetRewardFormat(7.2e9, 1), "7.2B");
  EXPECT_EQ(Tool::GetRewardFormat(1e12, 0), "1T");
  struct Rank {
    int rank, coins;
  };
  // Ranks on both sides of a band's end are tried, such as 10 and 11. Ranks beyond 1000 and rank 0
  // earn nothing.
  for (Rank r : {Rank{1, 10000},
                 {2, 5000},
                 {3, 3000},
                 {4, 1500},
                 {10, 1500},
                 {11, 1000},
                 {50, 700},
                 {100, 400},
                 {200, 200},
                 {500, 100},
                 {1000, 50},
                 {1001, 0},
                 {0, 0}})
    EXPECT_EQ(Tool::GetRewardCoin(r.rank), r.coins) << r.rank;
  // The empty piece between the two commas is dropped.
  EXPECT_EQ(Tool::GetStringSplit("a,,b;c", {",", ";"}), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ToolTest, DaysDifferenceIsTheDayOfMonthDifference) {
  engine::Clock::Set(0, 0);
  EXPECT_EQ(Tool::GetDaysDifference(1709251200, 1709251200 + 3 * 86400), 3);  // 1 to 4 March
  // Only the days of the month are subtracted, 1 - 29 = -28, although the dates are one day apart.
  EXPECT_EQ(Tool::GetDaysDifference(1709164800, 1709251200), -28);            // 29 Feb to 1 Mar
}

}  // namespace
