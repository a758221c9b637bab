/*
 * Checks the table of analytics event names and the filling of their placeholders. All() lists
 * pairs of field name and value in declaration order, and Fill puts the attribution and the level
 * into a name, reading both from the static DataMgr::isOrganic and DataMgr::curLevel, not from
 * arguments. These two outlive a test, so the fixture sets them back after each one.
 */
#include "game/online/sdk_custom_event_name.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/data_mgr.h"
#include "game/tables/table.h"

namespace {

class SDKCustomEventNameTest : public ::testing::Test {
 protected:
  void TearDown() override {
    DataMgr::isOrganic = true;
    DataMgr::curLevel = 0;
  }
};

TEST_F(SDKCustomEventNameTest, HoldsSixtyOneNamesInDeclarationOrder) {
  const auto& all = SDKCustomEventName::All();
  ASSERT_EQ(all.size(), 61u);
  EXPECT_EQ(all.front(), (std::pair<std::string, std::string>{"LoginTimes", "LoginTimes"}));
  EXPECT_EQ(all[3], (std::pair<std::string, std::string>{"StageEnter", "%b-level%c-Enter"}));
  EXPECT_EQ(all[31], (std::pair<std::string, std::string>{"OpenGame", "OpenGame"}));
  EXPECT_EQ(all.back(), (std::pair<std::string, std::string>{"UIGameOver_GetCoin_RewadAd_Success",
                                                             "UIGameOver_GetCoin_RewadAd_Success"}));
  int renamed = 0;
  std::set<std::string> values;
  for (auto& [field, value] : all) {
    // Counts the fields whose value differs from their own name, such as StageEnter with
    // "%b-level%c-Enter".
    renamed += field != value;
    values.insert(value);
  }
  EXPECT_EQ(renamed, 20);
  // 61 entries less three repeats leave 58, so a value alone does not tell which field it came
  // from.
  EXPECT_EQ(values.size(), 58u);  // three values occur twice
  EXPECT_EQ(SDKCustomEventName::UIGameOver_Next_IntAd_Click, "UIGame_Next_IntAd_Click");
  EXPECT_EQ(SDKCustomEventName::UIGameOver_Restart_IntAd_Success,
            SDKCustomEventName::UIGame_Restart_IntAd_Success);
  EXPECT_EQ(SDKCustomEventName::StageUseTips, SDKCustomEventName::TipsLevel);
}

struct FillCase {
  double level;
  bool organic;
  std::string name;
  std::string filled;
};

TEST_F(SDKCustomEventNameTest, FillsThePlaceholdersFromTheLevelAndTheAttribution) {
  // %b becomes O for organic players and P for the others; %c becomes the level in two digits
  // followed by L and the real level. A name without placeholders, such as "OpenGame", passes
  // through unchanged.
  const std::vector<FillCase> cases = {
      {5, true, SDKCustomEventName::StageEnter, "O-level05L7-Enter"},  // level 5 plays real level 7
      {5, true, SDKCustomEventName::LevelPassUseTime, "O-level05L7-Pass"},
      {5, false, SDKCustomEventName::StageEnter, "P-level05L7-Enter"},
      {12, true, SDKCustomEventName::StageEnter, "O-level12L10-Enter"},  // no leading zero from 10 on
      {10, false, SDKCustomEventName::LevelPassUseTime, "P-level10L23-Pass"},
      {7, true, SDKCustomEventName::Rate, "rate_L7"},
      {7, false, SDKCustomEventName::OpenGame, "OpenGame"},
      {2, true, "%c/%c %b%b", "02L27/02L27 OO"},  // every occurrence
  };
  for (auto& c : cases) {
    DataMgr::curLevel = c.level;
    DataMgr::isOrganic = c.organic;
    EXPECT_EQ(SDKCustomEventName::Fill(c.name), c.filled) << c.name << " at level " << c.level;
  }
}

TEST_F(SDKCustomEventNameTest, LevelTagsAreAppendedToTheTipsAndInterstitialNames) {
  EXPECT_EQ(SDKCustomEventName::TipsLevel + SDKCustomEventName::LevelTag(5), "Tips-level05L7");
  EXPECT_EQ(SDKCustomEventName::StageInterstitialAd + SDKCustomEventName::LevelTag(1),
            "Interstitial-level01L1");
  // A level the table has no row for throws instead of giving a made-up tag.
  EXPECT_THROW(SDKCustomEventName::LevelTag(100000), TableKeyError);
}

}  // namespace
