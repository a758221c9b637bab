/*
 * Checks the table of interface texts: its 63 rows in id order, exact English texts, the rows that
 * name languages and the rows that hold translations. Columns are handled as pointers to members,
 * so one loop can run the same check over every language of a row. TranslatedRows separates the
 * two kinds of row, and CodePoints measures texts by characters instead of bytes for the length
 * limit. The tests only read the shared table, so they can run in any order.
 */
#include "game/tables/language_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Column = std::string Class_LanguageTable::*;

// The twelve language columns of a row. The loops below see only what is listed here, so a
// language added to the row type stays unchecked until it is added too. The order does not matter.
const std::vector<Column> kColumns = {
    &Class_LanguageTable::CN, &Class_LanguageTable::TW, &Class_LanguageTable::EN, &Class_LanguageTable::VN,
    &Class_LanguageTable::RU, &Class_LanguageTable::ES, &Class_LanguageTable::KR, &Class_LanguageTable::ID,
    &Class_LanguageTable::DE, &Class_LanguageTable::TH, &Class_LanguageTable::JP, &Class_LanguageTable::FR};

}  // namespace

TEST(LanguageTable, SixtyThreeRowsInIdOrder) {
  std::vector<double> ids;
  for (const Class_LanguageTable& row : LanguageTable::list) ids.push_back(row.LanguageID);
  // Stops the test on a wrong size, since the loop below indexes ids up to 62.
  ASSERT_EQ(ids.size(), 63u);
  for (int i = 0; i < 63; ++i) EXPECT_EQ(ids[i], i + 1);
  EXPECT_FALSE(LanguageTable::list.Contains(0));
  EXPECT_THROW(LanguageTable::list.Get(64), TableKeyError);
}

// The comparison is exact, so any edit of a listed text has to be made here as well. Row 24, for
// example, holds the full-width comma U+FF0C, and an ASCII comma in its place would fail.
TEST(LanguageTable, EnglishTextsCharacterForCharacter) {
  struct Case {
    double id;
    const char* text;
  };
  for (Case c : {Case{1, "Start"}, Case{7, "Opss, Please connet the network!!!"}, Case{8, "REYRT"},
                 Case{19, "\u7B80\u4F53\u4E2D\u6587"}, Case{20, "\u7E41\u4F53\u4E2D\u6587"},
                 Case{23, "Enter Next..."}, Case{24, "NO\uFF0CTHANKS"}, Case{25, "CONTTINE"},
                 Case{27, "Do you need any help\uFF1FYou can use props."}, Case{45, "\uD55C\uC5B4"},
                 Case{46, "Ti\u1EBFng Vi\u1EC7t"}, Case{47, "\u0440\u0443\u0441\u0441\u043A\u0438\u0439"},
                 Case{48, "Espa\u00F1ol"}, Case{51, "\u0E44\u0E17\u0E22"}, Case{52, "\u65E5\u672C\u8BED"},
                 Case{53, "Fran\u00E7ais"}, Case{54, "Do not incluse actively clicked ads"},
                 Case{63, "Recharge succeeded"}}) {
    EXPECT_EQ(LanguageTable::list.Get(c.id).EN, c.text) << c.id;
  }
}

TEST(LanguageTable, LanguageNamesReadTheSameInEveryColumn) {
  // Row 50 is left out because its simplified Chinese column differs from the others; the next
  // test covers it.
  for (double id : {19, 20, 21, 45, 46, 47, 48, 49, 51, 52, 53}) {
    const Class_LanguageTable& row = LanguageTable::list.Get(id);
    for (Column column : kColumns) EXPECT_EQ(row.*column, row.EN) << id;
  }
  // Only row 45 says Korean; Vietnamese reads the same in the Spanish column.
  EXPECT_EQ(LanguageTable::list.Get(46).ES, "Ti\u1EBFng Vi\u1EC7t");
  int korean = 0;
  for (const Class_LanguageTable& row : LanguageTable::list) korean += row.KR == "\uD55C\uC5B4";
  EXPECT_EQ(korean, 1);
}

TEST(LanguageTable, GermanNameDiffersOnlyInSimplifiedChinese) {
  const Class_LanguageTable& german = LanguageTable::list.Get(50);
  EXPECT_EQ(german.CN, "Deutsch");
  for (Column column : kColumns) {
    if (column != &Class_LanguageTable::CN) {
      EXPECT_EQ(german.*column, "Deutsche");
    }
  }
}

// Every row but the language names carries its translations.
static std::vector<double> TranslatedRows() {
  std::vector<double> ids;
  for (const Class_LanguageTable& row : LanguageTable::list) {
    double id = row.LanguageID;
    // Ids 19 to 21 and 45 to 53 are 3 + 9 = 12 language names, row 50 included, which leaves 63 -
    // 12 = 51 translated rows.
    bool languageName = (id >= 19 && id <= 21) || (id >= 45 && id <= 53);
    if (!languageName) ids.push_back(id);
  }
  return ids;
}

// Counts every byte that is not a UTF-8 continuation byte (binary 10xxxxxx), which gives one per
// code point. "Không" has 6 bytes but counts 5, because ô takes two bytes.
static size_t CodePoints(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(LanguageTable, TranslatedRowsHoldTheirOwnLanguage) {
  ASSERT_EQ(TranslatedRows().size(), 51u);
  // Columns in a script of their own can never read like the English text.
  const std::vector<Column> ownScript = {&Class_LanguageTable::CN, &Class_LanguageTable::TW,
                                         &Class_LanguageTable::RU, &Class_LanguageTable::KR,
                                         &Class_LanguageTable::TH, &Class_LanguageTable::JP};
  for (double id : TranslatedRows()) {
    const Class_LanguageTable& row = LanguageTable::list.Get(id);
    for (Column column : ownScript) EXPECT_NE(row.*column, row.EN) << id;
    for (Column column : kColumns) {
      EXPECT_FALSE((row.*column).empty()) << id;
      // Interface texts stay about as short as the English ones they replace.
      EXPECT_LE(CodePoints(row.*column), 2 * CodePoints(row.EN) + 6) << id << ": " << row.*column;
    }
  }
  // Eight samples, each from a different column. They catch two columns swapped as a whole, such
  // as CN and TW, which the checks above would accept.
  const struct {
    double id;
    Column column;
    const char* text;
  } samples[] = {
      {10, &Class_LanguageTable::CN, "设置"},         {10, &Class_LanguageTable::TW, "設定"},
      {8, &Class_LanguageTable::DE, "ERNEUT"},        {25, &Class_LanguageTable::FR, "CONTINUER"},
      {6, &Class_LanguageTable::VN, "Không có mạng"}, {62, &Class_LanguageTable::ES, "Reiniciar"},
      {59, &Class_LanguageTable::ID, "KLAIM"},        {41, &Class_LanguageTable::JP, "日本"},
  };
  for (const auto& c : samples) EXPECT_EQ(LanguageTable::list.Get(c.id).*c.column, c.text) << c.id;
}
