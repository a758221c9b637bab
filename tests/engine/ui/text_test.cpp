/*
 * Checks the measuring, line breaking, colouring and mesh building of a text component. The
 * expected numbers rest on simple metrics: a character is half the font size wide and a line is
 * 1.25 times the font size high, so 10 and 25 at the usual size of 20. Tests change fields on the
 * component and ask for sizes, layout or mesh directly, without running a frame, so the answers
 * must follow the current fields. Drawn characters appear in the mesh in reading order with four
 * vertices apiece, which is how tests find a character by index.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace ui_test {
namespace {

class TextTest : public UITest {
 protected:
  Text* MakeText(const std::string& s, Vector2 size = {400, 200}, int fontSize = 20) {
    Text* t = Box("t", {0, 0}, size)->gameObject().AddComponent<Text>();
    t->fontSize = fontSize;
    t->text = s;
    return t;
  }
};

TEST_F(TextTest, PreferredSizeFollowsTheTextAtOnce) {
  Text* t = MakeText("Hello", {1000, 100});
  EXPECT_FLOAT_EQ(t->preferredWidth(), 50);  // 5 x 20 x 0.5
  EXPECT_FLOAT_EQ(t->preferredHeight(), 25);
  t->text = "Hi\nthere";
  // The wider line, "there", sets the width at 5 x 10, and two lines give 2 x 25.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 50);
  EXPECT_FLOAT_EQ(t->preferredHeight(), 50);
  t->text = "<color=#FF0000>Red</color>";
  // Tags take no room, so the three letters of "Red" are measured alone.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 30);
}

TEST_F(TextTest, FourVerticesPerDrawnCharacter) {
  Text* t = MakeText("ab c\nd");
  const UIMesh& m = t->mesh();
  ASSERT_EQ(m.vertices.size(), 16u);  // a, b, c, d: blanks and breaks draw nothing
  // Two triangles, or six indices, for each of the four quads.
  EXPECT_EQ(m.indices.size(), 24u);
  // Upper left alignment in a 400 x 200 rect centred on its pivot: the first line's top is y 100.
  EXPECT_EQ(Vector2(m.vertices[0].position), Vector2(-200, 100));  // a: top left
  EXPECT_EQ(Vector2(m.vertices[2].position), Vector2(-190, 75));   // a: bottom right
  EXPECT_FLOAT_EQ(m.vertices[8].position.x, -170);                 // c after "ab "
  EXPECT_FLOAT_EQ(m.vertices[12].position.x, -200);                // d starts the next line
  EXPECT_FLOAT_EQ(m.vertices[12].position.y, 75);
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
  struct Case {
    TextAnchor anchor;
    Vector2 firstTopLeft;
  };
  // "abcd" is a block of 40 x 25 in a rect from -200, -100 to 200, 100. Centred, its top left is
  // -20, 12.5; at the lower right it is 200 - 40 = 160 and -100 + 25 = -75.
  const Case cases[] = {{TextAnchor::UpperLeft, {-200, 100}},
                        {TextAnchor::MiddleCenter, {-20, 12.5f}},
                        {TextAnchor::LowerRight, {160, -75}}};
  for (const Case& c : cases) {
    Text* t = MakeText("abcd");
    t->alignment = c.anchor;
    EXPECT_EQ(Vector2(t->mesh().vertices[0].position), c.firstTopLeft) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextTest, ColourTagsColourTheirCharacters) {
  Text* t = MakeText("a<color=#00FF00>bc</color>d<color=red>e</color>");
  // The tags in this text name no alpha, so their characters keep the component's 0.5 while taking
  // the tag's colour.
  t->color = Color(1, 1, 1, 0.5f);
  const UIMesh& m = t->mesh();
  ASSERT_EQ(m.vertices.size(), 20u);
  // Every fourth vertex begins a new character, so 0, 4, 8, 12 and 16 are a, b, c, d and e.
  EXPECT_EQ(m.vertices[0].color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(m.vertices[4].color, Color(0, 1, 0, 0.5f));
  EXPECT_EQ(m.vertices[8].color, Color(0, 1, 0, 0.5f));
  EXPECT_EQ(m.vertices[12].color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(m.vertices[16].color, Color(1, 0, 0, 0.5f));
}

TEST_F(TextTest, MalformedTagsAreDrawnAsWritten) {
  Text* t = MakeText("<color=nope>x</color>", {2000, 100});
  // The opening tag has 12 characters, x is 1 and the closing tag 8, which makes 21.
  EXPECT_EQ(t->mesh().vertices.size(), 4u * 21);  // every character, the unmatched closer too
  t->supportRichText = false;
  t->text = "<b>x</b>";
  EXPECT_EQ(t->mesh().vertices.size(), 4u * 8);
}

TEST_F(TextTest, WrapsAtSpacesAndTruncatesLinesThatDoNotFit) {
  Text* t = MakeText("one two three", {90, 50});  // 9 characters a line, 2 lines fit
  TextLayout layout = t->Layout();
  EXPECT_EQ(layout.lineCount, 2);
  // Blanks get no quad, so 3 + 3 + 5 letters remain, and index 6 is the first letter after "one"
  // and "two". Line numbers start at 0.
  EXPECT_EQ(layout.quads.size(), 11u);
  EXPECT_EQ(layout.quads[6].character, U't');  // "three" on line 1
  EXPECT_EQ(layout.quads[6].line, 1);
  EXPECT_FLOAT_EQ(t->preferredHeight(), 50);
  t->text = "one two three four";
  // "three four" needs 10 characters and a line holds 9, so "four" moves to a third line. The line
  // count includes that line even though its quads are cut.
  EXPECT_EQ(t->Layout().lineCount, 3);
  EXPECT_EQ(t->Layout().quads.size(), 11u);  // the third line is cut
  t->verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(t->Layout().quads.size(), 15u);
  t->text = "abcdefghijklmnop";  // no space: broken inside the word
  // Sixteen letters split into 9 and 7.
  EXPECT_EQ(t->Layout().lineCount, 2);
}

TEST_F(TextTest, MeshRebuildsOnlyWhenAnInputChanged) {
  Text* t = MakeText("abc");
  t->mesh();
  t->mesh();
  // Two requests with nothing changed between them share one build. Changing the text or the size
  // makes the next request build again.
  EXPECT_EQ(t->meshRebuildCount(), 1);
  t->text = "abcd";
  EXPECT_EQ(t->mesh().vertices.size(), 16u);
  EXPECT_EQ(t->meshRebuildCount(), 2);
  t->rectTransform()->sizeDelta = {10, 200};
  t->mesh();
  EXPECT_EQ(t->meshRebuildCount(), 3);
}

TEST_F(TextTest, MultiByteCharactersCountAsOne) {
  Text* t = MakeText("日本語", {1000, 100});
  // Counted in bytes, these three characters would be 9 in UTF-8 and the width 90.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 30);
  EXPECT_EQ(t->mesh().vertices.size(), 12u);
  EXPECT_EQ(StripRichText("<b>a</b><size=30>é</size>"), "aé");
}

}  // namespace
}  // namespace ui_test
