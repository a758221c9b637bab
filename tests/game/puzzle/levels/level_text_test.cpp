/*
 * Checks the text form of a level by writing item records to text and reading text back into
 * records. The small builders supply records for round trips, which compare whole records, and for
 * exact-string checks that pin the field order and the number format. A parameter table then feeds
 * good and damaged texts to ReadLevelText, which has to return either the whole level or no
 * records and an error naming the place. The last tests pin two lenient readings, of the boolean
 * field and of a kind number without a name.
 */
#include "game/puzzle/levels/level_text.h"

#include <gtest/gtest.h>

namespace {

ItemsData Box() {
  ItemsData d;
  d.type = itemType::box;
  d.index = 1;
  d.Height = 4;
  d.scale = {1.5f, 1.5f, 1.5f};
  return d;
}

ItemsData Food(int id) {
  ItemsData d;
  d.type = itemType::food;
  d.index = id;
  d.dishindex = 4;
  d.locpos = {-0.25f, 0.1f, 3.99f};
  d.anglepos = {0, 90, 0};
  d.putinAnglepos = {0, 270.5f, -1e-3f};
  d.putInType = putInType::midHor;
  d.Height = 2;
  d.isputinranmode = true;
  d.independentFoodParentIndex = 0;
  return d;
}

ItemsData Dish() {
  ItemsData d;
  d.type = itemType::dish;
  d.index = 4;
  d.independentDishIndex = 0;
  return d;
}

// One record is 17 comma-separated fields closed by a dollar sign; a vector is one field whose
// parts are joined by bars. Here field 2 is the kind, field 3 the model id 1 and field 11 the
// height 4.
const char* kOneBox = "0,0,1,0,1|1|1,0|0|0,0|0|0,0,0,5,4,0,0|0|0,0,0,-1,-1$";

TEST(LevelTextTest, WrittenTextReadsBackToEqualRecords) {
  ItemsData target = Food(110);
  target.type = itemType::dragModeTips;
  target.DragModePutInSequence = 2;
  ItemsData fixed = Food(36);
  fixed.ispermanent = true;
  fixed.isHadDish = 1;
  std::vector<ItemsData> records = {Box(), Dish(), target, fixed, Food(36)};
  std::string text = WriteLevelText(records);
  EXPECT_EQ(text.back(), '$');
  // The first dollar sign must be the one followed by a line feed, so records stand one per line,
  // while the check above shows that nothing follows the last.
  EXPECT_EQ(text.find("$\n"), text.find('$'));
  LevelTextResult read = ReadLevelText(text);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.records, records);
}

TEST(LevelTextTest, WriterWritesTheFieldsInOrder) {
  EXPECT_EQ(WriteLevelText({ItemsData{}}), "0,0,0,0,1|1|1,0|0|0,0|0|0,0,0,5,0,0,0|0|0,0,0,-1,-1$");
  ItemsData f = Food(36);
  // The mode argument fills field 1. The dish number 4 lands in field 4, isputinranmode in field 9
  // as 1, and midHor and the height in fields 10 and 11, both as 2.
  EXPECT_EQ(WriteLevelText({f}, modeType::Dragmode),
            "1,1,36,4,1|1|1,-0.25|0.1|3.99,0|90|0,0,1,2,2,0,0|270.5|-0.001,0,0,-1,0$");
}

TEST(LevelTextTest, WriterWritesPlainDecimalsThatReadBack) {
  struct Case {
    float value;
    const char* text;
  };
  // 1e20f expects 21 digits because the nearest float is exactly 100000002004087734272. Minus zero
  // is written without its sign and still passes the comparison below, since the two zeros compare
  // equal.
  for (const Case& c :
       {Case{1e-4f, "0.0001"}, Case{1e20f, "100000002004087734272"}, Case{-2.5e-7f, "-0.00000025"},
        Case{-0.0f, "0"}, Case{123456.75f, "123456.75"}, Case{0.1f, "0.1"}}) {
    ItemsData d;
    d.locpos = {c.value, 0, 0};
    std::string text = WriteLevelText({d});
    EXPECT_NE(text.find(std::string(",") + c.text + "|0|0,"), std::string::npos) << text;
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    auto read = ParseLevelText(text);
    ASSERT_TRUE(read.ok()) << read.error;
    // The comparison is exact, so the writer has to give enough digits to recover the same float.
    EXPECT_EQ(read.records[0].locpos.x, c.value) << c.text;
  }
}

TEST(LevelTextTest, WriterPutsTheLevelModeIntoEveryRecord) {
  std::string text = WriteLevelText({Box(), Food(36)}, modeType::Dragmode);
  auto read = ReadLevelText(text);
  ASSERT_TRUE(read.ok());
  for (auto& r : read.records) EXPECT_EQ(r.modeTpye, modeType::Dragmode);
}

struct ReadCase {
  const char* name;
  std::string text;
  size_t records;         // when valid
  const char* errorPart;  // "" for a valid text
};

class LevelTextReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LevelTextReadTest, ReadsOrRejectsTheWholeText) {
  const ReadCase& c = GetParam();
  LevelTextResult r = ReadLevelText(c.text);
  if (*c.errorPart == 0) {
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.records.size(), c.records);
  } else {
    EXPECT_FALSE(r.ok());
    // Rejection is all or nothing: in shortRecord the first record is good, yet it must not be
    // returned.
    EXPECT_TRUE(r.records.empty());
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
  }
}

// A std::string, because the table joins texts with + and two plain literals cannot be added.
const std::string kBox = kOneBox;
const std::string kFood = "0,1,36,0,1|1|1,0|0|0,0|0|0,0,0,2,4,0,0|0|0,0,0,-1,0$";

// Records and fields are counted from 1 in errors, so 3x6 in the third place gives field 3. Pieces
// holding only blanks are skipped, and fields after the 17th are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTextReadTest,
    ::testing::Values(
        ReadCase{"plain", kBox + "\n" + kFood, 2, ""},
        ReadCase{"byteOrderMark", "\xEF\xBB\xBF" + kBox + "\n" + kFood, 2, ""},
        ReadCase{"crlf", kBox + "\r\n" + kFood + "\r\n", 2, ""},
        ReadCase{"trailingDollarAndLineFeed", kBox + "\n" + kFood + "\n", 2, ""},
        ReadCase{"emptyPieceBetweenRecords", kBox + "$\n \n$" + kFood, 2, ""},
        ReadCase{"extraFieldsIgnored", kBox.substr(0, kBox.size() - 1) + ",7,8$", 1, ""},
        ReadCase{"empty", "", 0, ""}, ReadCase{"onlyBlanks", " \r\n$\n", 0, ""},
        ReadCase{"shortRecord", kBox + "\n0,1,36,0,1|1|1,0|0|0$", 0, "record 2: has 6 fields"},
        ReadCase{"badNumber", kBox + "\n0,1,3x6,0,1|1|1,0|0|0,0|0|0,0,0,2,4,0,0|0|0,0,0,-1,0$", 0,
                 "field 3 (index)"},
        ReadCase{"decimalInAWholeNumber", "0,0,1,0,1|1|1,0|0|0,0|0|0,0,0,5,4.5,0,0|0|0,0,0,-1,-1$", 0,
                 "field 11 (Height)"},
        ReadCase{"badVector", "0,0,1,0,1|1,0|0|0,0|0|0,0,0,5,4,0,0|0|0,0,0,-1,-1$", 0, "field 5 (scale)"},
        ReadCase{"notANumberInVector", "0,0,1,0,1|nan|1,0|0|0,0|0|0,0,0,5,4,0,0|0|0,0,0,-1,-1$", 0,
                 "field 5 (scale)"},
        ReadCase{"unknownBox", "0,0,99,0,1|1|1,0|0|0,0|0|0,0,0,5,4,0,0|0|0,0,0,-1,-1$", 0,
                 "model id 99 is not in BoxConfig"},
        ReadCase{"unknownFood", kBox + "\n0,1,171,0,1|1|1,0|0|0,0|0|0,0,0,2,4,0,0|0|0,0,0,-1,0$", 0,
                 "record 2: model id 171 is not in FoodConfig"},
        ReadCase{"unknownDish", kBox + "\n0,2,0,0,1|1|1,0|0|0,0|0|0,0,0,5,0,0,0|0|0,0,0,0,-1$", 0,
                 "not in DishConfig"},
        ReadCase{"targetUsesFoodTable", kBox + "\n0,7,13,0,1|1|1,0|0|0,0|0|0,0,0,5,0,0,0|0|0,0,0,-1,-1$", 2,
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelTextTest, BooleanIsTrueUnlessExactlyZero) {
  auto withFlag = [](const std::string& flag) {
    return "0,1,36,0,1|1|1,0|0|0,0|0|0," + flag + ",0,2,4,0,0|0|0,0,0,-1,0$";
  };
  // Only the bare character 0 means false: a 0 with a space before it already reads as true.
  for (const char* t : {"1", "2", " 0", "yes"}) {
    auto r = ReadLevelText(withFlag(t));
    ASSERT_TRUE(r.ok()) << t;
    EXPECT_TRUE(r.records[0].ispermanent) << t;
  }
  EXPECT_FALSE(ReadLevelText(withFlag("0")).records[0].ispermanent);
}

TEST(LevelTextTest, UnlistedKindIsKeptAndCountsAsTarget) {
  auto r = ReadLevelText("0,7,13,0,1|1|1,0|0|0,0|0|0,0,0,5,0,0,0|0|0,0,0,-1,-1$");
  ASSERT_TRUE(r.ok());
  // The number 7 must survive as it stands in the record; KindOf alone folds it into dragModeTips.
  EXPECT_EQ(static_cast<int>(r.records[0].type), 7);
  EXPECT_EQ(KindOf(r.records[0].type), itemType::dragModeTips);
}

}  // namespace
