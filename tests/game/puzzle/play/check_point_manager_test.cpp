/*
 * Builds small grids of cells with chosen walls and checks how the manager splits them into
 * horizontal pairs, vertical pairs and 2x2 groups, where it anchors each one, and which green hint
 * spheres it shows for a food. Grid() lays out and scans a board, Rows() turns a group map into
 * comparable numbers, and Food() makes the item whose shape and height decide the hints. The mode,
 * box height and sphere pool are statics in DataMgr, so the fixture sets them before each test.
 * The last test needs no board and checks the wall type conversions alone.
 */
#include "game/puzzle/play/check_point_manager.h"

#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"

using engine::GameObject;
using engine::Vector3;
using B = checkPointBaffleType;

namespace {

class CheckPointManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataMgr::modetype = modeType::clickmode;
    // The room checks below count against this 4: a cell filled to 3 takes a food of height 1 but
    // not one of height 2.
    DataMgr::curBoxHeight = 4;
    DataMgr::dic_greenTips.clear();
    auto* game = GameObject::Create("Game")->AddComponent<UIGame>();
    game->greenTips = &GameObject::Create("greenTips")->transform();
    tips = game->greenTips.get();
  }
  void TearDown() override {
    // The pool is static and outlives the test, while its spheres belong to this test's engine, so
    // it is emptied before the engine member is destroyed.
    DataMgr::dic_greenTips.clear();
    DataMgr::curBoxHeight = 0;
  }

  // A grid of `rows` x `cols` cells, made column by column; walls[r][c] per cell.
  CheckPointManager* Grid(int rows, int cols, std::vector<std::vector<B>> walls) {
    auto* box = GameObject::Create("Box");
    auto* manager = box->AddComponent<CheckPointManager>();
    auto* parent = GameObject::Create("CheckPoints", &box->transform());
    manager->pointParent = parent;
    manager->row = rows;
    manager->col = cols;
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) {
        auto* cell = GameObject::Create("cell", &parent->transform());
        // Cells stand 2 units apart, with columns along +x and rows along -z, so row 1, column 2
        // is at (4, 0, -2). The anchors expected in the tests follow from this spacing.
        cell->transform().SetLocalPosition(Vector3(c * 2.0f, 0, -r * 2.0f));
        // Indexing is not range-checked, so `walls` must hold at least `rows` lists of at least
        // `cols` entries.
        cell->AddComponent<CheckPoint>()->SetBaffleType(walls[r][c]);
      }
    manager->greenTipsItem = engine::Prefab::FromBuilder(
        [](engine::Transform* p) { return GameObject::Create("sphere", p); }, "test sphere");
    manager->AuthorGrid(true);
    manager->GetPoint();
    return manager;
  }
  // Map order makes the result follow the group index, and the cells keep their order within a
  // group, so a comparison checks both numbering and cell order.
  static std::vector<std::vector<int>> Rows(const CheckPointManager& m,
                                            const std::map<int, CheckPointManager::Cells>& d) {
    std::vector<std::vector<int>> out;
    (void)m;
    for (auto& [n, cells] : d) {
      std::vector<int> ids;
      // Row 1, column 0 becomes 10 and row 0, column 1 becomes 1. The ids stay unique only up to
      // ten columns.
      for (auto& c : cells) ids.push_back(c->row * 10 + c->col);
      out.push_back(ids);
    }
    return out;
  }
  ObjItems* Food(::putInType shape, int height) {
    auto* item = GameObject::Create("food")->AddComponent<ObjItems>();
    item->data.type = itemType::food;
    item->data.putInType = shape;
    item->data.Height = height;
    return item;
  }
  int ActiveSpheres() const {
    int n = 0;
    // Hidden spheres stay as children in the pool, so the flag is summed as 0 or 1 instead of
    // taking the child count.
    for (auto* child : tips->children()) n += child->gameObject().activeSelf();
    return n;
  }

  // As a member it exists before SetUp() creates objects and lasts until after TearDown().
  engine::Engine engine;
  engine::Transform* tips = nullptr;
};

using Ids = std::vector<std::vector<int>>;

TEST_F(CheckPointManagerTest, CellsOpenOnlyToTheRightPairLeftToRight) {
  auto* m = Grid(1, 4, {{B::RightOpen, B::RightOpen, B::RightOpen, B::RightOpen}});
  // Cell 1 is open to the right too, but it already belongs to pair 0, so the next pair starts at
  // cell 2 instead of overlapping as {1, 2}.
  EXPECT_EQ(Rows(*m, m->dic_midPoint_Hor), (Ids{{0, 1}, {2, 3}}));
  EXPECT_TRUE(m->dic_midPoint_Ver.empty());
  EXPECT_TRUE(m->dic_bigPoint.empty());
  EXPECT_EQ(m->list_allSmallPoint[1]->midIndex_hor, 0);
  EXPECT_EQ(m->list_allSmallPoint[2]->midIndex_hor, 1);
}

TEST_F(CheckPointManagerTest, GroupNeedsOnlyTheTopLeftAndBottomRightWalls) {
  auto* m = Grid(2, 2, {{B::DownRightOpen, B::NoneOpen}, {B::NoneOpen, B::UpLeftOpen}});
  EXPECT_EQ(Rows(*m, m->dic_bigPoint), (Ids{{0, 1, 10, 11}}));
  // The left cell decides a horizontal pair and the upper cell a vertical one: 0 opens right and
  // down, while 10 and 1 are closed and start no pair.
  EXPECT_EQ(Rows(*m, m->dic_midPoint_Hor), (Ids{{0, 1}}));
  EXPECT_EQ(Rows(*m, m->dic_midPoint_Ver), (Ids{{0, 10}}));

  // The bottom right cell opens up but not left, which is enough to refuse the group. The pairs
  // {10, 11} and {1, 11} still form, because 10 and 1 are open towards it.
  auto* closed = Grid(2, 2, {{B::AllOpen, B::AllOpen}, {B::AllOpen, B::UpOpen}});
  EXPECT_TRUE(closed->dic_bigPoint.empty());
  EXPECT_EQ(Rows(*closed, closed->dic_midPoint_Hor), (Ids{{0, 1}, {10, 11}}));
  EXPECT_EQ(Rows(*closed, closed->dic_midPoint_Ver), (Ids{{0, 10}, {1, 11}}));
}

TEST_F(CheckPointManagerTest, WallsThatCloseAPairLeaveSingleCells) {
  // Left cell open only upward and downward: no horizontal pair, though its neighbour is open.
  auto* m = Grid(2, 2, {{B::UpDownOpen, B::LeftOpen}, {B::NoneOpen, B::NoneOpen}});
  EXPECT_TRUE(m->dic_midPoint_Hor.empty());
  EXPECT_EQ(Rows(*m, m->dic_midPoint_Ver), (Ids{{0, 10}}));
  EXPECT_TRUE(m->dic_bigPoint.empty());
  EXPECT_EQ(m->list_allSmallPoint.size(), 4u);
}

TEST_F(CheckPointManagerTest, RenumberingCountsColumnByColumn) {
  auto* m = Grid(2, 3, std::vector<std::vector<B>>(2, std::vector<B>(3, B::NoneOpen)));
  std::vector<int> seen;
  for (auto& c : m->list_allSmallPoint) seen.push_back(c->row * 10 + c->col);
  EXPECT_EQ(seen, (std::vector<int>{0, 10, 1, 11, 2, 12}));
  // Index 3 is row 1, column 1: two cells of column 0 come first, then row 0 of column 1.
  EXPECT_EQ(m->list_allSmallPoint[3]->smallIndex, 3);
}

TEST_F(CheckPointManagerTest, DuplicatedPlaceKeepsTheFirstCell) {
  auto* m = Grid(1, 3, {{B::NoneOpen, B::AllOpen, B::AllOpen}});
  m->list_allSmallPoint[0]->row = 0;
  m->list_allSmallPoint[0]->col = 1;  // the first cell now stands where the second does
  for (auto& c : m->list_allSmallPoint) c->Init();
  // Without arguments GetPoint() scans the board again; with a list of cells it returns their
  // anchor.
  m->GetPoint();
  EXPECT_EQ(m->dic_allPoint[0][1].get(), m->list_allSmallPoint[0].get());
  // Cell 2 and the duplicate are both open, so an empty map shows that the closed first cell
  // stands for column 1.
  EXPECT_TRUE(m->dic_midPoint_Hor.empty());  // the first cell is closed; the duplicate takes no part
  EXPECT_EQ(m->list_allSmallPoint[1]->midIndex_hor, -1);
}

TEST_F(CheckPointManagerTest, AnchorsOfCellPairAndGroup) {
  auto* m = Grid(2, 2, std::vector<std::vector<B>>(2, std::vector<B>(2, B::AllOpen)));
  // The anchor is the middle of the cells: x 0 and 2 give 1. The group below averages z 0 and -2
  // to -1 in the same way.
  EXPECT_EQ(m->GetPoint(m->dic_midPoint_Hor[0]), Vector3(1, 0, 0));
  EXPECT_EQ(m->GetPoint(m->dic_midPoint_Ver[1]), Vector3(2, 0, -1));
  EXPECT_EQ(m->GetPoint(m->dic_bigPoint[0]), Vector3(1, 0, -1));
  EXPECT_EQ(m->GetPoint({m->list_allSmallPoint[3]}), Vector3(2, 0, -2));
}

TEST_F(CheckPointManagerTest, DragModeBuildsNoGroupsAndShowsNoHints) {
  auto* m = Grid(1, 2, {{B::AllOpen, B::AllOpen}});
  // Grid() has already built pairs in click mode, so they are cleared to let the check see whether
  // drag mode builds new ones.
  m->dic_midPoint_Hor.clear();
  DataMgr::modetype = modeType::Dragmode;
  m->InitPointData();
  EXPECT_TRUE(m->dic_midPoint_Hor.empty());
  m->SetPointActive(Food(::putInType::small, 1));
  EXPECT_EQ(ActiveSpheres(), 0);
  // TearDown() does not reset the mode, so it is put back here for tests that do not use this
  // fixture.
  DataMgr::modetype = modeType::clickmode;
}

TEST_F(CheckPointManagerTest, SmallHintsShowOverEveryCellWithRoom) {
  auto* m = Grid(1, 3, {{B::AllOpen, B::AllOpen, B::AllOpen}});
  // Cell 0 has the right shape but 3 + 2 = 5 exceeds the box height of 4. Cell 1 would fit exactly
  // at 2 + 2 = 4 and is refused for its shape alone.
  m->list_allSmallPoint[0]->curPutInHeight = 3;
  m->list_allSmallPoint[0]->putInType = ::putInType::small;
  m->list_allSmallPoint[1]->curPutInHeight = 2;
  m->list_allSmallPoint[1]->putInType = ::putInType::midHor;
  m->SetPointActive(Food(::putInType::small, 2));
  EXPECT_TRUE(m->isActiveDrawLine_Small);
  ASSERT_EQ(DataMgr::dic_greenTips[1].size(), 1u);  // only cell 2 has room and a fitting shape
  auto* sphere = DataMgr::dic_greenTips[1][0].get();
  EXPECT_EQ(sphere->position(), Vector3(4, 0.4f, 0));
  EXPECT_FLOAT_EQ(sphere->localScale().x, 0.1f);
  EXPECT_EQ(ActiveSpheres(), 1);
}

TEST_F(CheckPointManagerTest, BigHintSkipsAGroupOfUnevenHeights) {
  auto* m = Grid(2, 4, std::vector<std::vector<B>>(2, std::vector<B>(4, B::AllOpen)));
  ASSERT_EQ(m->dic_bigPoint.size(), 2u);
  for (auto& c : m->dic_bigPoint[0]) c->putInType = ::putInType::big;
  // Heights 1 and 2 both leave room for a food of height 1, so only their difference can rule the
  // group out.
  m->dic_bigPoint[0][0]->curPutInHeight = 1;
  m->dic_bigPoint[0][3]->curPutInHeight = 2;
  m->SetPointActive(Food(::putInType::big, 1));
  ASSERT_EQ(DataMgr::dic_greenTips[3].size(), 1u);
  EXPECT_EQ(DataMgr::dic_greenTips[3][0]->position(), Vector3(5, 0.4f, -1));  // group 1 only
  EXPECT_FLOAT_EQ(DataMgr::dic_greenTips[3][0]->localScale().x, 0.2f);
}

TEST_F(CheckPointManagerTest, PairHintNeedsAllEmptyOrAllThisShape) {
  auto* m = Grid(1, 4, {{B::AllOpen, B::AllOpen, B::AllOpen, B::AllOpen}});
  m->list_allSmallPoint[0]->putInType = ::putInType::small;  // pair 0 mixes small and empty
  // Height 4 fills an empty box exactly, so pair 1 also shows that a food reaching the limit is
  // still allowed.
  m->SetPointActive(Food(::putInType::midHor, 4));
  EXPECT_EQ(ActiveSpheres(), 1);
  EXPECT_FLOAT_EQ(DataMgr::dic_greenTips[2].back()->localScale().x, 0.15f);
}

TEST_F(CheckPointManagerTest, PoolReusesSlotsAndGrowsAtItsEnd) {
  auto* m = Grid(1, 1, {{B::AllOpen}});
  for (int slot = 0; slot < 3; ++slot) m->ActiveGreenPoint(1, slot, Vector3(slot, 0, 0));
  ASSERT_EQ(DataMgr::dic_greenTips[1].size(), 3u);
  auto* second = DataMgr::dic_greenTips[1][1].get();
  m->ActiveGreenPoint(1, 1, Vector3(9, 0, 0));
  EXPECT_EQ(DataMgr::dic_greenTips[1][1].get(), second);
  EXPECT_EQ(second->position(), Vector3(9, 0.4f, 0));
  // Slot 5 lies past the three spheres, so one sphere is added at index 3, with no gap filled for
  // slots 3 and 4.
  m->ActiveGreenPoint(1, 5, Vector3(7, 0, 0));
  ASSERT_EQ(DataMgr::dic_greenTips[1].size(), 4u);
  EXPECT_EQ(DataMgr::dic_greenTips[1][3]->position(), Vector3(7, 0.4f, 0));
  EXPECT_EQ(DataMgr::dic_greenTips[1][3]->parent(), tips);
  CheckPointManager::HideAllGreenTips();
  EXPECT_EQ(ActiveSpheres(), 0);
}

TEST_F(CheckPointManagerTest, RestartEmptiesCellsAndKeepsGroups) {
  auto* m = Grid(1, 2, {{B::AllOpen, B::AllOpen}});
  for (auto& c : m->list_allSmallPoint) {
    c->curPutInHeight = 2;
    c->putInType = ::putInType::midHor;
  }
  m->InitAllCheckPoint();
  for (auto& c : m->list_allSmallPoint) {
    EXPECT_EQ(c->curPutInHeight, 0);
    EXPECT_EQ(c->putInType, ::putInType::none);
    // Restarting clears the contents only; the pair number survives, so no new scan is needed.
    EXPECT_EQ(c->midIndex_hor, 0);
  }
  m->HidePointParent();
  EXPECT_FALSE(m->pointParent->activeSelf());
  m->ActivePointParent();
  EXPECT_TRUE(m->pointParent->activeSelf());
}

TEST(CheckPointTest, WallTypesListTheirOpenDirections) {
  EXPECT_EQ(baffle::OpenDirections(B::AllOpen), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(baffle::OpenDirections(B::DownLeftRightOpen), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(baffle::OpenDirections(B::NoneOpen).empty());
  // Four sides give 16 combinations. The round trip can hold for each value only if no two wall
  // types list the same open sides.
  for (int v = 0; v <= 15; ++v) {
    auto type = static_cast<B>(v);
    auto open = baffle::OpenDirections(type);
    auto has = [&](int d) { return std::find(open.begin(), open.end(), d) != open.end(); };
    EXPECT_EQ(baffle::FromOpenSides(has(0), has(1), has(2), has(3)), type) << v;
  }
}

}  // namespace
