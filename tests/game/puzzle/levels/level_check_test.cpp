#include "game/puzzle/levels/level_check.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/levels/level_geometry.h"
#include "game/puzzle/play/obj_items.h"
#include "game/tables/level_config.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(LevelCheckTest, EveryShippedLevelIsSoundAndSolvable) {
  const fs::path folder = fs::path(LUNCHBOX_SOURCE_DIR) / "assets" / "Data";
  const std::regex name(R"(Level(\d+)\.txt)");
  std::set<int> numbers;
  for (auto& entry : fs::directory_iterator(folder)) {
    std::smatch m;
    std::string file = entry.path().filename().string();
    if (!std::regex_match(file, m, name)) continue;
    int number = std::stoi(m[1]);
    numbers.insert(number);
    LevelCheckReport report = CheckShippedLevelText(testing_support::FileText(entry.path()), number);
    EXPECT_TRUE(report.ok()) << file << ": " << report.Summary();
    EXPECT_EQ(report.solution.size(),
              static_cast<size_t>(report.mode == modeType::Dragmode ? report.targets : report.foods))
        << file;
  }
  std::set<int> expected = {1000};
  for (int n = 1; n <= 30; ++n) expected.insert(n);
  EXPECT_EQ(numbers, expected);
}

LevelCheckReport ShippedLevel(int realLevel) {
  return CheckLevelText(testing_support::FileText(fs::path(LUNCHBOX_SOURCE_DIR) / "assets" / "Data" /
                                                  ("Level" + std::to_string(realLevel) + ".txt")),
                        realLevel);
}

// The levels that once were easier than the click-mode level played before them (any
// placement won) are now at least as hard to get right.
TEST(LevelCheckTest, TheOnceEasyLevelsNoLongerDipInTheLevelOrder) {
  std::vector<int> order;
  for (const Class_LevelConfig& row : LevelConfig::list) order.push_back(static_cast<int>(row.RealLevel));
  for (int level : {18, 11, 19}) {
    auto at = std::find(order.begin(), order.end(), level);
    ASSERT_NE(at, order.end()) << level;
    LevelCheckReport report = ShippedLevel(level);
    ASSERT_TRUE(report.ok()) << level << ": " << report.Summary();
    for (auto before = at; before != order.begin();) {
      LevelCheckReport previous = ShippedLevel(*--before);
      if (previous.mode != modeType::clickmode) continue;
      EXPECT_GE(report.stuckShare, previous.stuckShare) << "real level " << level << " after " << *before;
      EXPECT_GE(report.foods, previous.foods - 1) << "real level " << level << " after " << *before;
      break;
    }
  }
}

// Small level builders for the fixtures, at the shipped levels' sizes (the check proves cells and
// pick areas large enough for a finger).
ItemsData Box(int id, int height = 4, modeType mode = modeType::clickmode) {
  ItemsData d;
  d.modeTpye = mode;
  d.type = itemType::box;
  d.index = id;
  d.Height = height;
  d.scale = {1.5f, 1.5f, 1.5f};
  return d;
}
ItemsData Dish(int ordinal, modeType mode = modeType::clickmode) {
  ItemsData d;
  d.modeTpye = mode;
  d.type = itemType::dish;
  d.index = 4;
  d.independentDishIndex = ordinal;
  d.scale = {1.3f, 1.3f, 1.3f};
  d.locpos = {1.0f + 3.9f * ordinal, 0, 0};  // side by side on the slider, as shipped
  return d;
}
ItemsData Food(int id, putInType shape, int height, int dish, float yaw = 0) {
  ItemsData d;
  d.type = itemType::food;
  d.index = id;
  d.putInType = shape;
  d.Height = height;
  d.putinAnglepos = {0, yaw, 0};
  d.independentFoodParentIndex = dish;
  return d;
}
ItemsData DragFood(int id, int dish, engine::Vector3 at = {0, 0.1f, 0}) {
  ItemsData d = Food(id, putInType::none, 0, dish);
  d.modeTpye = modeType::Dragmode;
  d.locpos = at;
  // On the tray a food is as large as in the box.
  d.scale = engine::Vector3(dish < 0 ? 1.5f : 1.5f / 1.3f);
  if (dish < 0) d.isHadDish = 1;
  return d;
}
// A target over a cell of a box of 2 x 2 cells.
ItemsData Target(int id, int step, int row = 0, int col = 0) {
  ItemsData d;
  d.modeTpye = modeType::Dragmode;
  d.type = itemType::dragModeTips;
  d.index = id;
  d.DragModePutInSequence = step;
  d.locpos = {col - 0.5f, 0.1f, 0.5f - row};
  return d;
}
std::vector<ItemsData> Repeat(const ItemsData& d, int n) {
  return std::vector<ItemsData>(n, d);
}
std::vector<ItemsData> Join(std::initializer_list<std::vector<ItemsData>> parts) {
  std::vector<ItemsData> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

constexpr int kSushi = 71, kHotdog = 36, kWaffle = 76, kBlueberry = 101;

TEST(LevelCheckTest, SolvesAFittingLevelAndPrintsTheMoves) {
  // LB2_BodyOutside_3: a 2 x 2 compartment and four single cells.
  auto level = Join({{Box(3), Dish(0), Dish(1), Dish(2)},
                     Repeat(Food(kWaffle, putInType::big, 4, 0), 1),
                     Repeat(Food(kSushi, putInType::small, 2, 1), 8),
                     Repeat(Food(kBlueberry, putInType::anyOne, 1, 2), 2)});
  LevelCheckReport r = CheckLevelRecords(level, 0);
  ASSERT_TRUE(r.ok()) << r.Summary();
  EXPECT_EQ(r.Summary(), "click, 1 box, 11 foods, solution 11 moves");
  EXPECT_EQ(r.solution.front(), "Waffle_Plain (76) -> box 1 group 0");
}

TEST(LevelCheckTest, FindsTheOnlyOrderThatFitsAcrossTwoBoxes) {
  // LB2_BodyOutside_1 has single cells only, LB2_BodyOutside_2 four row pairs: the hot dogs
  // must go into the second box, the sushi into the first.
  auto level = Join({{Box(1), Box(2), Dish(0), Dish(1)},
                     Repeat(Food(kSushi, putInType::small, 4, 0), 6),
                     Repeat(Food(kHotdog, putInType::midHor, 4, 1), 4)});
  LevelCheckReport r = CheckLevelRecords(level, 0);
  ASSERT_TRUE(r.ok()) << r.Summary();
  for (auto& move : r.solution) {
    if (move.starts_with("Hotdog")) {
      EXPECT_NE(move.find("box 2"), std::string::npos) << move;
    }
  }
}

struct Unsound {
  const char* name;
  std::vector<ItemsData> records;
  int realLevel;
  const char* errorPart;
};

class LevelCheckRejectTest : public ::testing::TestWithParam<Unsound> {};

TEST_P(LevelCheckRejectTest, RejectsTheLevel) {
  LevelCheckReport r = CheckLevelRecords(GetParam().records, GetParam().realLevel);
  ASSERT_FALSE(r.ok());
  bool found = false;
  for (auto& e : r.errors) found |= e.find(GetParam().errorPart) != std::string::npos;
  EXPECT_TRUE(found) << r.Summary();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelCheckRejectTest,
    ::testing::Values(
        Unsound{"moreFoodsThanCells",
                Join({{Box(22), Dish(0)}, Repeat(Food(kSushi, putInType::small, 4, 0), 5)}), 0,
                "no placement"},
        // LB2_BodyOutside_1's walls close every pair: a hot dog has nowhere to go.
        Unsound{"wallsClosePairs",
                Join({{Box(1), Dish(0)}, Repeat(Food(kHotdog, putInType::midHor, 4, 0), 1)}), 0,
                "no placement"},
        Unsound{"stackTooHigh", Join({{Box(11), Dish(0)}, Repeat(Food(kSushi, putInType::small, 2, 0), 3)}),
                0, "no placement"},
        Unsound{"bigAndPairsCompete",
                Join({{Box(10), Dish(0), Dish(1)},
                      Repeat(Food(kWaffle, putInType::big, 4, 0), 1),
                      Repeat(Food(kHotdog, putInType::midHor, 4, 1), 1)}),
                0, "no placement"},
        Unsound{"footprintDoesNotMatch",
                Join({{Box(2), Dish(0)}, Repeat(Food(kHotdog, putInType::small, 4, 0), 1)}), 0,
                "fills two cells, not small"},
        Unsound{"longFoodNotTurned",
                Join({{Box(27), Dish(0)}, Repeat(Food(kHotdog, putInType::midVer, 4, 0), 1)}), 0,
                "not midVer turned 0"},
        Unsound{"twoKindsOnADish",
                Join({{Box(1), Dish(0)},
                      {Food(kSushi, putInType::small, 4, 0), Food(45, putInType::small, 4, 0)}}),
                0, "holds two kinds"},
        Unsound{"unusedDish", Join({{Box(1), Dish(0), Dish(1)}, {Food(kSushi, putInType::small, 4, 0)}}), 0,
                "no food names"},
        Unsound{"heightsDiffer", Join({{Box(1), Box(2, 3), Dish(0)}, {Food(kSushi, putInType::small, 2, 0)}}),
                0, "height differs"},
        Unsound{"firstLevelNeedsTwoDishes",
                Join({{Box(1), Dish(0)}, Repeat(Food(kSushi, putInType::small, 4, 0), 2)}), 1, "two dishes"},
        Unsound{"twoBoxTutorialWithOneBox",
                Join({{Box(1), Dish(0)}, Repeat(Food(kSushi, putInType::small, 4, 0), 2)}), 7, "two boxes"},
        Unsound{"dragTutorialInClickMode",
                Join({{Box(1), Dish(0)}, Repeat(Food(kSushi, putInType::small, 4, 0), 2)}), 25,
                "drag-mode level"},
        Unsound{"dragTargetWithoutFood",
                {Box(22, 4, modeType::Dragmode), Target(109, 0), Target(110, 0), DragFood(112, -1),
                 DragFood(113, -1)},
                0,
                "no food fills target"},
        Unsound{"dragTwoBoxes",
                {Box(22, 4, modeType::Dragmode), Box(22, 4, modeType::Dragmode), Target(kSushi, 0),
                 DragFood(kSushi, -1)},
                0,
                "exactly one box"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCheckTest, EyesAreInterchangeableInDragMode) {
  LevelCheckReport r =
      CheckLevelRecords({Box(22, 4, modeType::Dragmode), Target(110, 0, 0, 0), Target(111, 1, 0, 1),
                         DragFood(112, -1), DragFood(114, -1, {1.5f, 0.1f, 0})},
                        0);
  ASSERT_TRUE(r.ok()) << r.Summary();
  EXPECT_EQ(r.solution.size(), 2u);
}

// The game starts at the lowest step and passes over numbers no target uses, so the check takes
// any numbering and lists the moves in the order the steps are played.
TEST(LevelCheckTest, DragStepsMayStartAnywhereAndLeaveGaps) {
  struct Case {
    const char* name;
    int first, second;
  };
  for (const Case& c : {Case{"from 0 with a gap", 0, 2}, Case{"from 1", 1, 2},
                        Case{"from 3 with a gap", 3, 7}, Case{"given in reverse", 5, 2}}) {
    LevelCheckReport r = CheckLevelRecords(
        {Box(22, 4, modeType::Dragmode), Target(kSushi, c.first, 0, 0), Target(kSushi, c.second, 0, 1),
         DragFood(kSushi, -1), DragFood(kSushi, -1, {1.5f, 0.1f, 0})},
        0);
    ASSERT_TRUE(r.ok()) << c.name << ": " << r.Summary();
    ASSERT_EQ(r.solution.size(), 2u) << c.name;
    const int earlier = std::min(c.first, c.second);
    EXPECT_TRUE(r.solution[0].starts_with("step " + std::to_string(earlier) + ":"))
        << c.name << ": " << r.solution[0];
  }
}

std::string FixtureText(const std::string& name) {
  return testing_support::FileText(fs::path(LUNCHBOX_SOURCE_DIR) / "tests/game/puzzle/levels/fixtures" /
                                   (name + ".txt"));
}

TEST(LevelCheckGeometryTest, ASoundDragLevelIsPlayableOnScreen) {
  LevelCheckReport r = CheckLevelText(FixtureText("Sound"), 0);
  EXPECT_TRUE(r.ok()) << r.Summary();
}

// The screen rules measure against the scenes' own layout: the bar's top row and recycle button
// from the in-level bar, the slider divide from the play scene's put-in panel. A lookup that
// found nothing would leave the defaults and let the rules pass unmeasured.
TEST(LevelCheckGeometryTest, TheStageTakesItsMeasuresFromTheScenes) {
  engine::Engine engine;
  std::string error;
  PlayStage stage = BuildPlayStage(error);
  EXPECT_EQ(error, "");
  EXPECT_GT(stage.topBarDepth, 0);
  EXPECT_NE(stage.sliderDivide, PlayStage().sliderDivide);
  EXPECT_TRUE(stage.recycleButton.xFromRight);
  EXPECT_LT(stage.recycleButton.x0, stage.recycleButton.x1);
  EXPECT_LT(stage.recycleButton.y0, stage.recycleButton.y1);
  if (stage.root) engine::DestroyImmediate(stage.root);
}

// The check lays its level out through the level controller's own lists; a level that is being
// played meanwhile gets its lists and its selection back as they were.
TEST(LevelCheckGeometryTest, TheCheckLeavesARunningLevelsStateAsItWas) {
  engine::Engine engine;
  auto* food = engine::GameObject::Create("food")->AddComponent<ObjItems>();
  DataMgr::list_create_Foods = {food};
  DataMgr::curSeleteBox_Click = food;
  DataMgr::gameState = GameState::GamePause;
  DataMgr::curBoxHeight = 3;
  DataMgr::DragModePutInSequenceIndex = 2;
  LevelCheckReport r = CheckLevelText(FixtureText("Sound"), 0);
  EXPECT_TRUE(r.ok()) << r.Summary();
  ASSERT_EQ(DataMgr::list_create_Foods.size(), 1u);
  EXPECT_EQ(DataMgr::list_create_Foods.front().get(), food);
  EXPECT_EQ(DataMgr::curSeleteBox_Click.get(), food);
  EXPECT_TRUE(DataMgr::list_create_Box.empty());
  EXPECT_TRUE(DataMgr::list_allDragModePutInTips.empty());
  EXPECT_TRUE(DataMgr::dic_curDragModePutInSequenceIndexObj.empty());
  EXPECT_EQ(DataMgr::gameState, GameState::GamePause);
  EXPECT_EQ(DataMgr::curBoxHeight, 3);
  EXPECT_EQ(DataMgr::DragModePutInSequenceIndex, 2);
  DataMgr::list_create_Foods.clear();
  DataMgr::curSeleteBox_Click = nullptr;
  DataMgr::gameState = GameState::Start;
  DataMgr::curBoxHeight = 0;
  DataMgr::DragModePutInSequenceIndex = 0;
}

struct OffScreen {
  const char* fixture;
  const char* errorPart;
};

class LevelCheckGeometryRejectTest : public ::testing::TestWithParam<OffScreen> {};

TEST_P(LevelCheckGeometryRejectTest, RejectsTheLevel) {
  LevelCheckReport r = CheckLevelText(FixtureText(GetParam().fixture), 0);
  ASSERT_FALSE(r.ok());
  bool found = false;
  for (auto& e : r.errors) found |= e.find(GetParam().errorPart) != std::string::npos;
  EXPECT_TRUE(found) << r.Summary();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelCheckGeometryRejectTest,
    ::testing::Values(
        OffScreen{"FoodFarOnTray", "record 6: the food sushi2__part_2 (71) is not whole in view"},
        OffScreen{"TargetOutsideBox", "record 4: the target sushi2__part_2 (71) does not stand on the cell"},
        OffScreen{"TargetHalfCellOff", "record 4: the target sushi2__part_2 (71) does not stand on the cell"},
        OffScreen{"BigTargetOnOneCell", "does not stand on the 2 by 2 group of cells"},
        OffScreen{"BigTargetOverWalls", "a wall runs through it"},
        // Two loose foods in one spot: a press grabs the first one made, never the other.
        OffScreen{"FoodUnderFood", "record 5: a press on the food sushi2__part_2 (71) does not grab it"},
        // Cells and pick areas a finger cannot hit on their own, and a box under the bar's buttons.
        OffScreen{"SmallBox",
                  "record 1: the box LB8_BoxBody_2 (22) has a cell 86 px across, under the 119 px"},
        OffScreen{"SmallTrayFood", "record 6: the food sushi2__part_2 (71) can be grabbed only across"},
        OffScreen{"BoxUnderTheBar", "record 1: the box LB8_BoxBody_2 (22) reaches under the in-level bar"},
        // Two ghosts in one spot: letting go on the second one's picture fills the first.
        OffScreen{"GhostUnderGhost",
                  "record 3: the target sushi2__part_2 (71) with sushi2__part_2 (71): letting "
                  "go with the pointer on the ghost's picture does not fill it"}),
    [](const auto& info) { return std::string(info.param.fixture); });

// A shipped level's framing: its box in play fills most of the width and each box of its stack
// can be tapped. Both fixtures pass the rules a level made in the editor must hold.
TEST(LevelCheckTest, RejectsAShippedLevelThatFramesItsBoxesPoorly) {
  const OffScreen cases[] = {
      // The drag tutorial's 2 by 2 box at the usual scale: its cells are large enough, the box is not.
      {"NarrowBox", "record 1: the box LB8_BoxBody_2 (22) spans 30 % of the width, under the 50 %"},
      // A stack whose upper box stands straight above the lower one and hides it but for a sliver.
      {"HiddenLowerBox", "record 1: the box LB2_BodyOutside_1 (1) in the stack can be tapped only across"},
  };
  for (const OffScreen& c : cases) {
    const std::string text = FixtureText(c.fixture);
    EXPECT_TRUE(CheckLevelText(text, 0).ok()) << c.fixture << ": " << CheckLevelText(text, 0).Summary();
    LevelCheckReport r = CheckShippedLevelText(text, 0);
    bool found = false;
    for (auto& e : r.errors) found |= e.find(c.errorPart) != std::string::npos;
    EXPECT_TRUE(found) << c.fixture << ": " << r.Summary();
  }
}

TEST(LevelCheckTest, LevelFileNames) {
  struct Case {
    const char* name;
    bool isLevel;
    std::optional<int> number;
  };
  for (const Case& c :
       {Case{"Level13.txt", true, 13}, Case{"Level1000.txt", true, 1000},
        Case{"Level99999999999.txt", true, std::nullopt}, Case{"Level.txt", false, std::nullopt},
        Case{"Level-3.txt", false, std::nullopt}, Case{"Level3.txt.bak", false, std::nullopt},
        Case{"notes.txt", false, std::nullopt}}) {
    LevelFileName parsed = ParseLevelFileName(c.name);
    EXPECT_EQ(parsed.isLevel, c.isLevel) << c.name;
    EXPECT_EQ(parsed.number, c.number) << c.name;
  }
}

TEST(LevelCheckTest, MalformedTextIsReported) {
  LevelCheckReport r = CheckLevelText("0,0,1$", 0);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.Summary().find("fields"), std::string::npos);
}

}  // namespace
