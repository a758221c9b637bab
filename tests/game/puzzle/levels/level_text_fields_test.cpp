// The pieces both level layouts are cut into: empty pieces kept where separators meet, blanks
// trimmed at the ends only, and vectors of exactly three numbers.
#include "game/puzzle/levels/level_text_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using level_text_fields::ParseVector;
using level_text_fields::Split;
using level_text_fields::Trim;

TEST(LevelTextFieldsTest, SplitKeepsEveryPieceAndTrimOnlyTheEnds) {
  const struct {
    const char* text;
    std::vector<std::string_view> pieces;
  } cases[] = {
      {"", {""}}, {"a", {"a"}}, {"a,,b", {"a", "", "b"}}, {",a,", {"", "a", ""}}, {" 1 , 2 ", {" 1 ", " 2 "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Split(c.text, ','), c.pieces);
  }
  EXPECT_EQ(Trim(" \t\r\n a b \r\n"), "a b");
  EXPECT_EQ(Trim(" \t\n"), "");
}

TEST(LevelTextFieldsTest, AVectorIsThreeNumbersJoinedByBars) {
  const struct {
    const char* text;
    bool parses;
    engine::Vector3 value;
  } cases[] = {
      {"1|2|3", true, {1, 2, 3}}, {" -0.5 | 1.25|+4 ", true, {-0.5f, 1.25f, 4}},
      {"1|2", false, {}},         {"1|2|3|4", false, {}},
      {"1||3", false, {}},        {"1|x|3", false, {}},
      {"1,2,3", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto v = ParseVector(c.text);
    ASSERT_EQ(v.has_value(), c.parses);
    if (c.parses) {
      EXPECT_EQ(*v, c.value);
    }
  }
  // Left to the caller to refuse: the level-text reader does, the retired editor never did.
  auto infinite = ParseVector("inf|0|0");
  ASSERT_TRUE(infinite.has_value());
  EXPECT_TRUE(std::isinf(infinite->x));
}

}  // namespace
