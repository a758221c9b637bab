/*
 * Checks the tables of foods, dishes, boxes, clasps and colours against known rows, then follows
 * the path from a colour button to materials. BoxColorOption turns a box part and a button into a
 * key of BoxColorConfig; that row's topColor and bodyColor are keys of ColorMaterialsConfig, and
 * ColorMaterialPaths turns each into material paths. An option of -1 means the part offers no
 * colour, and no option row has that key. The tests share the tables but only read them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tables/box_buckle_config.h"
#include "game/tables/box_color_chain.h"
#include "game/tables/box_color_config.h"
#include "game/tables/box_config.h"
#include "game/tables/color_materials_config.h"
#include "game/tables/dish_config.h"
#include "game/tables/food_config.h"
#include "game/tables/other_config.h"

namespace {

struct NamedRow {
  double key;
  const char* name;
};

// The keys of a table in walking order.
template <typename Row>
std::vector<double> WalkedKeys(const Table<Row>& table, double Row::*key) {
  std::vector<double> keys;
  // The key column comes in as a pointer to member because the row types name it differently: ID,
  // index or colorIndex.
  for (const Row& row : table) keys.push_back(row.*key);
  return keys;
}

// Both ends are included. Whole numbers of this size are exact in a double, so the steps land on
// last precisely; a first above last gives an empty list.
std::vector<double> Range(double first, double last) {
  std::vector<double> keys;
  for (double k = first; k <= last; ++k) keys.push_back(k);
  return keys;
}

}  // namespace

// Comparing the whole key list checks count, gaps, duplicates and order at once: a missing food 57
// or two swapped rows would fail.
TEST(ModelTables, CountsAndKeyOrder) {
  EXPECT_EQ(WalkedKeys(FoodConfig::list, &Class_FoodConfig::ID), Range(1, 170));
  EXPECT_EQ(WalkedKeys(DishConfig::list, &Class_DishConfig::ID), Range(1, 12));
  EXPECT_EQ(WalkedKeys(BoxConfig::list, &Class_BoxConfig::ID), Range(1, 35));
  EXPECT_EQ(WalkedKeys(BoxColorConfig::list, &Class_BoxColorConfig::index), Range(1, 64));
  EXPECT_EQ(WalkedKeys(ColorMaterialsConfig::list, &Class_ColorMaterialsConfig::colorIndex), Range(1, 35));
  EXPECT_EQ(WalkedKeys(BoxBuckleConfig::list, &Class_BoxBuckleConfig::ID), Range(1, 6));
  EXPECT_EQ(WalkedKeys(OtherConfig::list, &Class_OtherConfig::ID), Range(1, 2));
}

// Prefab names are compared exactly, because blanks, doubled underscores and case are part of
// them: rows 17 and 18 differ in the case of their first letter, and row 71 has two underscores in
// a row.
TEST(ModelTables, FoodNamesKeepBlanksAndCase) {
  for (NamedRow r :
       {NamedRow{1, "Banana_Bunch"}, NamedRow{17, "croissant"}, NamedRow{18, "Croissant_01"},
        NamedRow{51, "Papaya_Half"}, NamedRow{52, "Pineapple_Half_2x2x1"}, NamedRow{71, "sushi2__part_2"},
        NamedRow{102, "Bread head"}, NamedRow{105, "Cucumber eye_rift"}, NamedRow{153, "Radish nose"},
        NamedRow{154, "Scale_cucomber"}, NamedRow{170, "cat eye"}}) {
    EXPECT_EQ(FoodConfig::list.Get(r.key).PrefabsName, r.name) << r.key;
  }
  // The keys just outside both ends of 1 to 170.
  EXPECT_FALSE(FoodConfig::list.Contains(0));
  EXPECT_FALSE(FoodConfig::list.Contains(171));
}

TEST(ModelTables, DishClaspAndTipNames) {
  EXPECT_EQ(DishConfig::list.Get(1).PrefabsName, "Chip_Bag_01_Open");
  EXPECT_EQ(DishConfig::list.Get(4).PrefabsName, "Plate_1");
  EXPECT_EQ(DishConfig::list.Get(12).PrefabsName, "Sponge");
  EXPECT_EQ(BoxBuckleConfig::list.Get(3).PrefabsName, "LB4_Lid_Lock_1");
  EXPECT_EQ(BoxBuckleConfig::list.Get(6).PrefabsName, "LB9_lock_3");
  EXPECT_EQ(OtherConfig::list.Get(1).PrefabsName, "Tishi");
  EXPECT_EQ(OtherConfig::list.Get(2).PrefabsName, "greenTipsSphere");
}

TEST(ModelTables, BoxPartsOfferTheirColourBlocks) {
  struct Case {
    double id;
    const char* name;
    double firstOption;  // option of button 0; the others rise by one, or -1 throughout
  };
  for (Case c :
       {Case{1, "LB2_BodyOutside_1", 13}, Case{5, "LB2_BodyOutside_top", -1}, Case{19, "LB6_Body", 26},
        Case{25, "LB9_Body_Layer1", 52}, Case{26, "LB9_Body_Layer2", 39}, Case{27, "LB9_Body_Layer3", -1},
        Case{32, "LB5_BoxBody1", 26}, Case{33, "LB5_BoxBody_top", 26}, Case{35, "LB5_Lock_2", -1}}) {
    const Class_BoxConfig& part = BoxConfig::list.Get(c.id);
    EXPECT_EQ(part.PrefabsName, c.name);
    for (int button = 0; button < kBoxColorButtons; ++button) {
      // Part 25 starts at 52, so its button 3 must give 55. Part 27 offers nothing and must give
      // -1 for whichever button is asked, not -1 plus the button.
      double expected = c.firstOption < 0 ? -1 : c.firstOption + button;
      EXPECT_EQ(BoxColorOption(part, button), expected) << c.name << " button " << button;
    }
  }
}

// Collects the names of the "_top" parts whose color1 is not -1 and compares the list, so a
// failure prints which part gained or lost its colours. Part 33 is the one expected.
TEST(ModelTables, OnlyOneTopPartOffersColours) {
  std::vector<std::string> colouredTops;
  for (const Class_BoxConfig& part : BoxConfig::list) {
    bool isTop = part.PrefabsName.ends_with("_top");
    if (isTop && part.color1 != -1) colouredTops.push_back(part.PrefabsName);
  }
  EXPECT_EQ(colouredTops, (std::vector<std::string>{"LB5_BoxBody_top"}));
}

TEST(ModelTables, ColourOptionsFollowTheirRules) {
  struct Case {
    double index, top, body;
  };
  // Most samples sit at the ends of blocks that follow simple offsets. At 13 and 38 both colours
  // are the index minus 3. At 39 and 51 both are the index minus 29. At 52 and 64 the top is the
  // index minus 42 and the body the index minus 29, so 52 gives 10 and 23.
  for (Case c : {Case{1, 1, 1}, Case{8, 5, 6}, Case{11, 7, 8}, Case{12, 7, 9}, Case{13, 10, 10},
                 Case{38, 35, 35}, Case{39, 10, 10}, Case{51, 22, 22}, Case{52, 10, 23}, Case{64, 22, 35}}) {
    const Class_BoxColorConfig& option = BoxColorConfig::list.Get(c.index);
    EXPECT_EQ(option.topColor, c.top) << c.index;
    EXPECT_EQ(option.bodyColor, c.body) << c.index;
  }
  EXPECT_FALSE(BoxColorConfig::list.Contains(-1));
  // Looking up the "no colour" value throws, so callers have to test for -1 before they ask this
  // table.
  EXPECT_THROW(BoxColorConfig::list.Get(-1), TableKeyError);
}

// Traces one button the whole way: part 25 with button 0 gives option 52, whose top is material
// row 10 ("LB1|LB8_1") and whose body is row 23 ("LB8_1|LB1"). Each row is split at the bar, and
// each name gets the material folder in front, with the order kept.
TEST(ModelTables, ColourChainFromButtonToMaterials) {
  const Class_BoxConfig& layer1 = BoxConfig::list.Get(25);
  const Class_BoxColorConfig& option = BoxColorConfig::list.Get(BoxColorOption(layer1, 0));
  EXPECT_EQ(option.index, 52);
  EXPECT_EQ(ColorMaterialPaths(option.topColor),
            (std::vector<std::string>{"Prefabs/Model/Materials/LB1", "Prefabs/Model/Materials/LB8_1"}));
  EXPECT_EQ(ColorMaterialPaths(option.bodyColor),
            (std::vector<std::string>{"Prefabs/Model/Materials/LB8_1", "Prefabs/Model/Materials/LB1"}));
  // The two failures differ in type: a button past the last one is std::out_of_range, while
  // material key 36, one past the last row, is a missing table key.
  EXPECT_THROW(BoxColorOption(layer1, 13), std::out_of_range);
  EXPECT_THROW(ColorMaterialPaths(36), TableKeyError);
}

TEST(ModelTables, ThirteenColourMaterialsInBothSlotOrders) {
  const std::vector<std::string> materials = {"LB1", "LB2",   "LB3", "LB3_1", "LB4",  "LB4_1", "LB5",
                                              "LB8", "LB8_1", "LB9", "LB10",  "LB11", "LB12"};
  // Rows 10 to 22 put the listed material first and rows 23 to 35 put it second, so row k + 13 is
  // row k with its slots swapped. For i = 4, row 14 is "LB4|LB8_1" and row 27 is "LB8_1|LB4". The
  // order of the names therefore has to match the two blocks.
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(ColorMaterialsConfig::list.Get(10 + i).materialsNames, materials[i] + "|LB8_1");
    EXPECT_EQ(ColorMaterialsConfig::list.Get(23 + i).materialsNames, "LB8_1|" + materials[i]);
  }
  // Rows below 10 lie outside that pattern. These two repeat pairs found in it: row 1 equals row
  // 14, and row 4 equals row 32.
  EXPECT_EQ(ColorMaterialsConfig::list.Get(1).materialsNames, "LB4|LB8_1");
  EXPECT_EQ(ColorMaterialsConfig::list.Get(4).materialsNames, "LB8_1|LB9");
}
