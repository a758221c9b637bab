/*
 * Compares the progression tables with known rows: the order of the levels, the unlock progress,
 * the price list and the two sets of insect steps. Each test checks the number of rows, samples
 * rows by key and, for most tables, asks for a key just outside the range. The level order is also
 * checked as a whole, since each level's data has to appear in it once. The tests only read the
 * tables and do not depend on each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/tables/insect_config.h"
#include "game/tables/insect_level_up.h"
#include "game/tables/insect_level_up_config.h"
#include "game/tables/level_config.h"
#include "game/tables/next_unlock_config.h"
#include "game/tables/pricing_table.h"

TEST(ProgressionTables, LevelOrder) {
  ASSERT_EQ(LevelConfig::list.Count(), 30u);
  struct Case {
    double id, real;
  };
  // The id is the position in play and RealLevel the data it loads: the second level played uses
  // data 27.
  for (Case c : {Case{1, 1}, Case{2, 27}, Case{5, 7}, Case{16, 30}, Case{19, 9}, Case{29, 2}, Case{30, 24}}) {
    EXPECT_EQ(LevelConfig::list.Get(c.id).RealLevel, c.real) << c.id;
  }
  std::vector<double> ids, reals;
  for (const Class_LevelConfig& row : LevelConfig::list) {
    ids.push_back(row.id);
    reals.push_back(row.RealLevel);
  }
  // Only the real levels are sorted, while the ids must already be in table order. After sorting,
  // a repeated level shows up as a shift: with 7 listed twice and 8 missing, reals[7] would be 7
  // instead of 8.
  std::sort(reals.begin(), reals.end());
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(ids[i], i + 1);
    EXPECT_EQ(reals[i], i + 1);  // every level's data is played exactly once
  }
  EXPECT_FALSE(LevelConfig::list.Contains(31));
}

TEST(ProgressionTables, UnlockProgress) {
  ASSERT_EQ(NextUnlockConfig::list.Count(), 30u);
  struct Case {
    double level, active, start, end;
    const char* sprite;
  };
  // An item can fill over several levels: "Donut" goes from 0 to 50 in level 5 and from 50 to 100
  // in level 6, while level 1 fills its item alone. Inactive rows hold zeros and the text "0" as
  // sprite name, not an empty string.
  for (Case c : {Case{1, 1, 0, 100, "Fruit platter3"}, Case{2, 0, 0, 0, "0"}, Case{4, 0, 0, 0, "0"},
                 Case{5, 1, 0, 50, "Donut"}, Case{6, 1, 50, 100, "Donut"},
                 Case{8, 1, 0, 50, "Hot dog sandwich"}, Case{14, 1, 50, 100, "Salmon Sushi"},
                 Case{15, 1, 0, 100, "Bread3"}, Case{16, 0, 0, 0, "0"}, Case{30, 0, 0, 0, "0"}}) {
    const Class_NextUnlockConfig& row = NextUnlockConfig::list.Get(c.level);
    EXPECT_EQ(row.isactive, c.active) << c.level;
    EXPECT_EQ(row.startprogress, c.start) << c.level;
    EXPECT_EQ(row.endprogress, c.end) << c.level;
    EXPECT_EQ(row.spritename, c.sprite) << c.level;
  }
  EXPECT_FALSE(NextUnlockConfig::list.Contains(31));
}

TEST(ProgressionTables, PriceListHoldsOnlyTheVipOffer) {
  std::vector<double> ids;
  for (const Class_PricingTable& row : PricingTable::list) ids.push_back(row.Id);
  // Comparing the whole id list also proves that there is no second offer.
  EXPECT_EQ(ids, std::vector<double>{51000});
  const Class_PricingTable& vip = PricingTable::list.Get(51000);
  EXPECT_EQ(vip.Name, "NO ADS");
  EXPECT_EQ(vip.Type, 6);
  EXPECT_EQ(vip.Rewards, 0);
  // An exact comparison, so the table must hold the same double as the literal 3.99.
  EXPECT_EQ(vip.Price, 3.99);
  EXPECT_EQ(vip.itemIosID, "com.ios.mopsel.noads");
  EXPECT_EQ(vip.itemAndID, "com.and.mopsel.noads");
  // The other numeric columns must stay 0. A failure prints the value but not which column it came
  // from.
  for (double zero : {vip.Name_EN, vip.Fron, vip.FristDouble, vip.reset, vip.Limit, vip.Price_HKD,
                      vip.OriginalPrice, vip.Sale}) {
    EXPECT_EQ(zero, 0);
  }
  EXPECT_FALSE(PricingTable::list.Contains(51001));
}

TEST(ProgressionTables, InsectLevels) {
  ASSERT_EQ(InsectConfig::list.Count(), 22u);
  EXPECT_EQ(InsectConfig::list.begin()->Level, 1);
  EXPECT_EQ(InsectConfig::list.Get(1).EXP, 2);
  EXPECT_EQ(InsectConfig::list.Get(22).EXP, 44);
  EXPECT_EQ(InsectConfig::list.Get(22).MoveTime, 10);
  EXPECT_FALSE(InsectConfig::list.Contains(23));
}

// Both step tables begin at level 2, because reaching level 1 takes no step. They agree on NeedEXP
// at the sampled levels they share, but not on the advertisement flag: level 13 has 1 in
// InsectLevelUp and 0 in InsectLevelUpConfig. One table cannot stand in for the other.
TEST(ProgressionTables, InsectLevelUpSteps) {
  struct Case {
    double level, need, ad;
  };
  ASSERT_EQ(InsectLevelUp::list.Count(), 14u);
  EXPECT_FALSE(InsectLevelUp::list.Contains(1));
  for (Case c : {Case{2, 20, 0}, Case{3, 60, 0}, Case{4, 120, 1}, Case{5, 200, 0}, Case{13, 1560, 1},
                 Case{14, 1820, 1}, Case{15, 2100, 0}}) {
    EXPECT_EQ(InsectLevelUp::list.Get(c.level).NeedEXP, c.need) << c.level;
    EXPECT_EQ(InsectLevelUp::list.Get(c.level).IsIntoIntAD, c.ad) << c.level;
  }
  ASSERT_EQ(InsectLevelUpConfig::list.Count(), 21u);
  EXPECT_EQ(InsectLevelUpConfig::list.begin()->Level, 2);
  for (Case c : {Case{2, 20, 0}, Case{4, 120, 1}, Case{5, 200, 0}, Case{12, 1320, 1}, Case{13, 1560, 0},
                 Case{14, 1820, 1}, Case{21, 4200, 1}, Case{22, 4600, 0}}) {
    EXPECT_EQ(InsectLevelUpConfig::list.Get(c.level).NeedEXP, c.need) << c.level;
    EXPECT_EQ(InsectLevelUpConfig::list.Get(c.level).IsIntoIntAD, c.ad) << c.level;
  }
}
