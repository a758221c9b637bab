// Every interface text of the game, in all twelve languages, draws with the desktop fonts:
// no character falls outside the fallback chain (no missing-glyph boxes).
#include <gtest/gtest.h>

#include "engine/render/sdl/font_set.h"
#include "game/tables/language_table.h"

namespace {

TEST(GameTextsFontTest, EveryCharacterOfEveryLanguageHasAFont) {
  engine::FontSet fonts;
  if (!fonts.ok()) GTEST_SKIP() << "no fonts installed";
  int checked = 0;
  for (const Class_LanguageTable& row : LanguageTable::list) {
    for (const std::string* text : {&row.CN, &row.TW, &row.EN, &row.VN, &row.RU, &row.ES, &row.KR, &row.ID,
                                    &row.DE, &row.TH, &row.JP, &row.FR}) {
      for (char32_t c : engine::FontSet::Decode(*text)) {
        if (c < 0x20 || c == 0x200B || c == 0xFEFF) continue;  // line breaks, zero-width marks
        EXPECT_GE(fonts.FontFor(c), 0)
            << "text " << row.LanguageID << ": U+" << std::hex << static_cast<uint32_t>(c) << " in " << *text;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
