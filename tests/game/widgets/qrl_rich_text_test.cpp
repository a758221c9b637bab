/*
 * Checks a text component that strips link tags from its markup, keeps each link's range of drawn
 * characters and turns that range into boxes, one per line it covers. Building the mesh fills the
 * boxes, and a click inside one opens the link's address if it passes the address filter. The
 * click tests therefore build the mesh first, read the boxes to choose where to tap, and then look
 * at the list of opened addresses.
 */
#include "game/widgets/qrl_rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;

struct LinkCase {
  const char* text;
  std::string output;
  std::vector<std::tuple<int, int, std::string>> links;  // start, end, name
};

class QrlRichTextTest : public ui_test::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The list of opened addresses is static, so it is cleared before and after a test to keep one
    // test's links out of another's.
    Application::Reset();
  }
  void TearDown() override {
    Application::Reset();
    UITest::TearDown();
  }
  // Font size 20: each character is 10 wide, lines are 25 high.
  QrlRichText* MakeText(const std::string& text, Vector2 size, bool showBounds = false) {
    RectTransform* rt = Box("Text", {0, 0}, size);
    auto* t = rt->gameObject().AddComponent<QrlRichText>();
    // Set before any frame runs, because the bounds are made from the links that exist when the
    // component first runs.
    t->_showTestBound = showBounds;
    t->fontSize = 20;
    t->text = text;
    // Builds the links and their boxes now, so a caller can read hyperlinks() without waiting for
    // a frame.
    t->mesh();
    return t;
  }
  // The screen point of a point in the text's local space (the text sits at the centre).
  static Vector2 At(Vector2 local) { return Screen(local); }
};

TEST_F(QrlRichTextTest, LinksAreFoundAndIndexedByDrawnCharacters) {
  // Ranges are half open and count quads, not bytes or string positions. In "Go here now" the
  // blank is skipped, so "here" runs from 2 to 6. In the fifth row "ab c" takes three quads and
  // "de f" three more, giving 3 to 6. A three-byte UTF-8 character counts once.
  const LinkCase cases[] = {
      {"no links here", "no links here", {}},
      {"Go <a href=https://a.example>here</a> now", "Go here now", {{2, 6, "https://a.example"}}},
      {"<a href=x><color=#ff0000>red</color></a>!", "red!", {{0, 3, "x"}}},
      {"<a href=\"https://q.example\">q</a>", "q", {{0, 1, "\"https://q.example\""}}},
      // Blanks and markup before a link take no quad in the mesh.
      {"<color=red>ab</color> c\n<a href=u>de f</a>", "<color=red>ab</color> c\nde f", {{3, 6, "u"}}},
      {"\xE6\x97\xA5\xE6\x9C\xAC <a href=u>\xE8\xAA\x9E</a>",
       "\xE6\x97\xA5\xE6\x9C\xAC \xE8\xAA\x9E",
       {{2, 3, "u"}}},
      // The enclosed text may run over line breaks.
      {"<a href=u>a\nb</a><a href=v>c</a>", "a\nbc", {{0, 2, "u"}, {2, 3, "v"}}},
  };
  QrlRichText* t = MakeText("", {400, 400});
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.text);
    // This call also refills hyperlinks(), which the checks below read. One component serves all
    // rows, so links from an earlier row must not linger.
    EXPECT_EQ(t->GetOutputText(c.text), c.output);
    ASSERT_EQ(t->hyperlinks().size(), c.links.size());
    for (size_t i = 0; i < c.links.size(); ++i) {
      EXPECT_EQ(t->hyperlinks()[i].StartIndex, std::get<0>(c.links[i]));
      EXPECT_EQ(t->hyperlinks()[i].EndIndex, std::get<1>(c.links[i]));
      EXPECT_EQ(t->hyperlinks()[i].Name, std::get<2>(c.links[i]));
    }
  }
}

TEST_F(QrlRichTextTest, LinkTagsDrawNothing) {
  QrlRichText* t = MakeText("ab <a href=https://x.example>cd</a>", {400, 100});
  // Four letters with four vertices each; the blank and the tags add none.
  EXPECT_EQ(t->mesh().vertices.size(), 4u * 4u);
}

TEST_F(QrlRichTextTest, ALinkWrappedOntoTwoLinesGetsABoxPerLine) {
  // 10 characters fit a line of 100: "aaaa bbbb" then "cccc".
  QrlRichText* t = MakeText("aaaa <a href=https://x.example>bbbb cccc</a>", {100, 200});
  ASSERT_EQ(t->hyperlinks().size(), 1u);
  const auto& boxes = t->hyperlinks()[0].BoxList;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_FLOAT_EQ(boxes[0].x, 0);  // x 50..90 of a rectangle from -50
  EXPECT_FLOAT_EQ(boxes[0].width, 40);
  EXPECT_FLOAT_EQ(boxes[1].x, -50);
  EXPECT_FLOAT_EQ(boxes[1].width, 40);
  // Local y grows upwards, so the first line has the larger value.
  EXPECT_GT(boxes[0].y, boxes[1].y);
}

TEST_F(QrlRichTextTest, ClicksOpenTheLinkUnderThePointerOnly) {
  QrlRichText* t = MakeText("aaaa <a href=https://x.example>bbbb cccc</a>", {100, 200});
  t->lineSpacing = 2;  // a gap between the lines
  t->mesh();
  Frame();
  // Fetched after the rebuild, since the new line spacing moves the boxes.
  const auto& boxes = t->hyperlinks()[0].BoxList;
  Tap(At(boxes[1].center()));
  EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"https://x.example"}));
  // Between the two lines of the link, and beside it.
  float gap = (boxes[0].yMin() + boxes[1].yMax()) / 2;
  ASSERT_LT(boxes[1].yMax(), boxes[0].yMin());
  Tap(At({boxes[0].center().x, gap}));
  // x -45 lies within "aaaa", which spans -50 to -10 on the link's first line.
  Tap(At({-45, boxes[0].center().y}));
  EXPECT_EQ(Application::openedUrls().size(), 1u);
}

TEST_F(QrlRichTextTest, OnlyWebAddressesAreOpenedAndQuotesAreDropped) {
  struct Case {
    const char* name;
    bool opens;
    const char* address;
  } cases[] = {{"https://a.example/x?y=1", true, "https://a.example/x?y=1"},
               {"\"http://a.example\"", true, "http://a.example"},
               {"'HTTPS://a.example'", true, "HTTPS://a.example"},
               {"javascript:alert(1)", false, ""},
               {"file:///etc/passwd", false, ""},
               {"-n", false, ""},
               {"https://", false, ""},
               {"\"https://a.example", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string address;
    EXPECT_EQ(QrlRichText::OpenableAddress(c.name, address), c.opens);
    if (c.opens) {
      EXPECT_EQ(address, c.address);
    }
  }
  QrlRichText* t = MakeText("<a href=file:///etc/passwd>xx</a>", {200, 100});
  Frame();
  // A refused link still has a box, so the tap lands on it and the address filter alone keeps it
  // from opening.
  Tap(At(t->hyperlinks()[0].BoxList[0].center()));
  EXPECT_TRUE(Application::openedUrls().empty());
}

TEST_F(QrlRichTextTest, ALinkCutOffByTheRectangleGetsNoBox) {
  // One line of 25 fits; the link is on the third line.
  QrlRichText* t = MakeText("aaaa\nbbbb\n<a href=https://x.example>cc</a>", {100, 30});
  ASSERT_EQ(t->hyperlinks().size(), 1u);
  // The link stays in the list, but without a box there is nothing on screen to click.
  EXPECT_TRUE(t->hyperlinks()[0].BoxList.empty());
}

TEST_F(QrlRichTextTest, TestBoundsAreDrawnForTheLinksBuiltWhenItFirstRuns) {
  QrlRichText* t = MakeText("aaaa <a href=https://x.example>bbbb cccc</a>", {100, 200}, true);
  Frame();
  int boxes = 0;
  for (int i = 0; i < t->transform().childCount(); ++i) {
    GameObject& child = t->transform().GetChild(i)->gameObject();
    EXPECT_EQ(child.name(), "GOBoundBox[https://x.example]");
    auto* image = child.GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    // The image lies over the link, so as a raycast target it would take the pointer hits meant
    // for the text.
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_FLOAT_EQ(image->color.a, 0.2f);
    ++boxes;
  }
  EXPECT_EQ(boxes, 2);
  auto* first = static_cast<RectTransform*>(t->transform().GetChild(0));
  EXPECT_EQ(first->anchoredPosition, t->hyperlinks()[0].BoxList[0].center());
  EXPECT_EQ(first->sizeDelta, t->hyperlinks()[0].BoxList[0].size());
}

}  // namespace
