// Line breaking by the rules of each script, as the text layout wraps: Thai between words, CJK
// never before a closing mark or a small kana, an exclamation mark never alone.
#include "engine/ui/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text_layout.h"

namespace {

using engine::DecodeUtf8;
using engine::EncodeUtf8;

// The lines a text wraps to, `columns` characters wide (the headless metrics give every
// character the same advance); spaces draw nothing, so lines are given without them.
std::vector<std::string> Wrapped(const std::string& text, int columns) {
  engine::TextSettings s;
  s.fontSize = 20;  // 10 wide
  s.verticalOverflow = engine::VerticalWrapMode::Overflow;
  s.rect = {0, 0, 10.0f * static_cast<float>(columns), 1000};
  const engine::TextLayout layout = engine::LayoutText(text, s, engine::FixedGlyphMetrics());
  std::vector<std::u32string> lines(static_cast<size_t>(layout.lineCount));
  for (const engine::TextQuad& q : layout.quads) lines[static_cast<size_t>(q.line)].push_back(q.character);
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(EncodeUtf8(line));
  return out;
}

struct Case {
  const char* name;
  const char* text;
  int columns;
  std::vector<std::string> lines;  // without spaces
};

class LineBreakTable : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreakTable, WrapsWhereTheScriptAllows) {
  const Case& c = GetParam();
  EXPECT_EQ(Wrapped(c.text, c.columns), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, LineBreakTable,
    ::testing::Values(
        Case{"EnglishAtSpaces", "Put the food in the box", 10, {"Putthe", "foodin", "thebox"}},
        Case{"EnglishWordWiderThanTheLine", "Unbreakable", 5, {"Unbre", "akabl", "e"}},
        Case{"EnglishAfterAHyphen", "Put-back", 6, {"Put-", "back"}},
        Case{"FrenchExclamationKeepsItsWord", "C'est fini !", 10, {"C'est", "fini!"}},
        // เล่น | อีก | ครั้ง ("play again"): eight columns end inside ครั้ง
        Case{"ThaiBetweenWords", "เล่นอีกครั้ง", 8, {"เล่นอีก", "ครั้ง"}},
        Case{"ThaiGreeting", "สวัสดีครับ", 8, {"สวัสดี", "ครับ"}},
        Case{"ChineseFullStopNeverStartsALine", "你好。世界", 2, {"你", "好。", "世界"}},
        Case{"ChineseExclamationNeverStandsAlone", "太棒了！", 3, {"太棒", "了！"}},
        Case{"ChineseOpeningBracketStaysWithItsWord", "我说「好」", 3, {"我说", "「好」"}},
        Case{"JapaneseFullStopNeverStartsALine", "クリアしました。", 7, {"クリアしまし", "た。"}},
        Case{"JapaneseSmallKanaNeverStartsALine", "あのちょっと", 3, {"あの", "ちょっ", "と"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(LineBreaks, OpportunitiesOfAMixedParagraph) {
  const std::u32string text = DecodeUtf8("Go 上。");
  const std::vector<bool> allowed = engine::LineStartsAllowed(text);
  ASSERT_EQ(allowed.size(), text.size() + 1);
  // G o ␠ 上 。 : a line may start at 上 (after the space) and at the end, nowhere else.
  EXPECT_EQ(allowed, (std::vector<bool>{false, false, false, true, false, true}));
  EXPECT_EQ(engine::LineStartsAllowed(U""), std::vector<bool>{true});
}

}  // namespace
