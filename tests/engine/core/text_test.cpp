// Number text: the shortest form that reads back, "." whatever the locale.
#include <gtest/gtest.h>

#include <clocale>

#include "engine/core/text.h"

using namespace engine;

TEST(NumberTextTest, ShortestRoundTripForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{5, "5"},     {1.5, "1.5"}, {3.99, "3.99"},  {-0.25, "-0.25"},
                        {100, "100"}, {0.1, "0.1"}, {1e21, "1E+21"}, {0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.text) << c.value;
  // Shortest for a float: widened to double first, 0.1f would need many more digits to read back.
  EXPECT_EQ(ToText(0.1f), "0.1");
  EXPECT_EQ(ToText(3.99f), "3.99");
  EXPECT_EQ(ToText(true), "True");
  EXPECT_EQ(ToText(false), "False");
}

TEST(NumberTextTest, LocaleDoesNotChangeTextOrParsing) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied because a later setlocale call may overwrite the returned string.
  std::string saved = old ? old : "C";
  // German writes a decimal comma, so locale-dependent formatting or parsing would show up here.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale on this machine";
  EXPECT_EQ(ToText(1.5), "1.5");
  EXPECT_EQ(ParseDouble("1.5"), 1.5);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(NumberTextTest, ParsingAcceptsOnlyWholeNumbers) {
  EXPECT_EQ(ParseDouble(" 2.5 "), 2.5);
  EXPECT_EQ(ParseDouble("+3"), 3);
  EXPECT_EQ(ParseDouble("-1e2"), -100);
  // Text must be used up to its end, apart from outer spaces: "1,5" is refused, not read as 1.
  EXPECT_FALSE(ParseDouble("1,5"));
  EXPECT_FALSE(ParseDouble("abc"));
  EXPECT_FALSE(ParseDouble(""));
  EXPECT_FALSE(ParseDouble("2x"));
  EXPECT_EQ(ParseInt("42"), 42);
  EXPECT_FALSE(ParseInt("4.2"));
  // Too large for a 32-bit int, so it is refused rather than wrapped or clamped.
  EXPECT_FALSE(ParseInt("99999999999"));
}
