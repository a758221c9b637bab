#include "engine/core/unicode_case.h"

#include <gtest/gtest.h>

namespace {

TEST(UnicodeCaseTest, LowersEveryScriptWithCaseAndKeepsTheRest) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"ABC xyz 123", "abc xyz 123"},
      {"ÄÖÜ ÀÉÎÕ Ç Ø Þ", "äöü àéîõ ç ø þ"},
      {"ĀĂĄ Ł Ő Ž", "āăą ł ő ž"},  // Latin Extended-A: every second code point
      {"ΣΟΦΙΑ Ω", "σοφια ω"},
      {"МОСКВА Ё", "москва ё"},
      {"ՀԱՅ", "հայ"},
      {"ＡＢＣ", "ａｂｃ"},                        // full width
      {"İ", "i"},                                  // the one letter whose full mapping has two
      {"𐐀𐐁", "𐐨𐐩"},                                // beyond the basic plane (Deseret)
      {"中文 한국어 ไทย ß", "中文 한국어 ไทย ß"},  // no case, or already lower
      {"a\xFF"
       "B\xC3",
       "a\xFF"
       "b\xC3"},  // malformed bytes stay as they are
  };
  for (const auto& c : cases) EXPECT_EQ(engine::ToLowerUtf8(c.in), c.out) << c.in;
  EXPECT_EQ(engine::ToLower(U'Ä'), U'ä');
  EXPECT_EQ(engine::ToLower(U'ä'), U'ä');
}

}  // namespace
