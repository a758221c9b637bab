/*
 * Checks the text measuring helpers on a label under a canvas, with a font size that makes each
 * character 10 wide, so expected widths follow from counting characters. Positions are mostly
 * compared with each other rather than with fixed coordinates, which keeps the tests independent
 * of where the label stands. An index or fragment that is not found is expected to give the
 * label's own position.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/tool.h"

namespace {

class ToolTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* root = engine::CreateUIObject("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
    auto* go = engine::CreateUIObject("label", &root->transform());
    // At 10 per character a line has room for 50, more than any text used here.
    static_cast<engine::RectTransform&>(go->transform()).sizeDelta = {500, 100};
    text = go->AddComponent<engine::Text>();
    text->fontSize = 20;  // each character advances 10 with the headless metrics
  }
  engine::Engine engine;
  engine::Canvas* canvas = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(ToolTextTest, WidthsPrefixesAndEllipsis) {
  text->text = "hello world";
  EXPECT_FLOAT_EQ(Tool::GetTextLeng(*text), 110);
  EXPECT_FLOAT_EQ(Tool::GetTextLeng(*text, "abc"), 30);
  // Three characters take 30; a fourth would need 40.
  EXPECT_EQ(Tool::StripLength(*text, 35), "hel");
  EXPECT_EQ(Tool::StripLength(*text, 1000), "hello world");
  // The dots take 30 of the 60, which leaves room for three letters.
  EXPECT_EQ(Tool::StringEllipsis(*text, 60, "..."), "hel...");
  // A text that exactly fills the width is kept whole.
  EXPECT_EQ(Tool::StringEllipsis(*text, 110, "..."), "hello world");
}

TEST_F(ToolTextTest, PositionOfACharacterAndOfAFragment) {
  text->text = "ab cd";
  engine::Vector3 own = text->transform().position();
  // Index 0 gives the label's own position, just as index 9 past the end does, so the distances
  // below are measured from index 1 on.
  EXPECT_EQ(Tool::GetPosAtText(*canvas, *text, 0), own);
  EXPECT_EQ(Tool::GetPosAtText(*canvas, *text, 9), own);
  engine::Vector3 c = Tool::GetPosAtText(*canvas, *text, 3);
  engine::Vector3 d = Tool::GetPosAtText(*canvas, *text, 4);
  EXPECT_NEAR(d.x - c.x, 10, 1e-3);
  EXPECT_NEAR(d.y, c.y, 1e-3);
  engine::Vector3 b = Tool::GetPosAtText(*canvas, *text, 1);
  EXPECT_NEAR(c.x - b.x, 20, 1e-3) << "the blank between them still takes its room";
  engine::Vector3 mid = Tool::GetPosAtText(*canvas, *text, std::string("cd"));
  // A fragment's position is the midpoint between its first and last characters.
  EXPECT_NEAR(mid.x, (c.x + d.x) / 2, 1e-3);
  EXPECT_EQ(Tool::GetPosAtText(*canvas, *text, std::string("zz")), own);
  // A blank draws nothing but has its place between its neighbours, so fragments may start or
  // end on one.
  engine::Vector3 blank = Tool::GetPosAtText(*canvas, *text, 2);
  EXPECT_NEAR(blank.x - b.x, 10, 1e-3);
  EXPECT_NEAR(c.x - blank.x, 10, 1e-3);
  EXPECT_NE(blank, own);
  EXPECT_NEAR(Tool::GetPosAtText(*canvas, *text, std::string(" cd")).x, (blank.x + d.x) / 2, 1e-3);
  EXPECT_NEAR(Tool::GetPosAtText(*canvas, *text, std::string("b ")).x, (b.x + blank.x) / 2, 1e-3);
}

TEST_F(ToolTextTest, PositionAtALineBreakIsTheEndOfItsLine) {
  text->text = "ab\ncd";
  engine::Vector3 b = Tool::GetPosAtText(*canvas, *text, 1);
  engine::Vector3 lineBreak = Tool::GetPosAtText(*canvas, *text, 2);
  engine::Vector3 d = Tool::GetPosAtText(*canvas, *text, 4);
  // Character positions are centres, so the end of the line lies half an advance, 5, beyond b.
  EXPECT_NEAR(lineBreak.x - b.x, 5, 1e-3);  // just after b, where the pen stopped
  EXPECT_GT(lineBreak.y, d.y);              // on the first line
  EXPECT_NEAR(d.x - b.x, 0, 1e-3);          // d stands under b
}

}  // namespace
