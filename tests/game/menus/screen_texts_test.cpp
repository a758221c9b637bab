// The game's own screen texts by key and language index: each language reads its own column,
// languages without texts of their own read English, and an unknown key is no text at all.
#include <gtest/gtest.h>

#include "game/menus/screen_texts.h"

namespace {

TEST(ScreenTextsTest, EachLanguageIndexReadsItsColumn) {
  struct Case {
    int language;
    const char* text;
  };
  const Case cases[] = {{0, "音乐"},    {1, "Music"},    {2, "音樂"},   {3, "Nhạc"},   {4, "Музыка"},
                        {5, "음악"},    {6, "Musik"},    {7, "เพลง"},   {8, "音楽"},   {9, "Musik"},
                        {10, "Música"}, {11, "Musique"}, {12, "Music"}, {13, "Music"}, {-1, "Music"}};
  for (const Case& c : cases)
    EXPECT_EQ(ScreenTexts::Find("settings.music", c.language), c.text) << c.language;
}

TEST(ScreenTextsTest, AnUnknownKeyHasNoText) {
  EXPECT_FALSE(ScreenTexts::Find("settings.nothing", 1));
  EXPECT_FALSE(ScreenTexts::Find("", 1));
}

}  // namespace
