// Click mode through the pointer: dish choice, placements by shape, stacking, the height
// limit, drags across cells, loose drops, the slider's range and its in-play interstitial.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/hint_target.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_fixture.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"

using engine::Vector2;
using engine::Vector3;
using putin_test::Box;
using putin_test::Dish;
using putin_test::Food;

namespace {

// Box 24 is a 2 x 4 grid with every wall open (cells numbered column by column: cell k is
// row k mod 2, column k div 2): horizontal pairs, vertical pairs and 2 x 2 groups all form.
constexpr int kOpenBox = 24;
constexpr int kPlate = 4;
constexpr int kSmall = 71, kSmall2 = 45, kLong = 20, kSquare = 52, kLoose = 7;

class PutInClickTest : public putin_test::PutInTest {};

struct Move {
  int dish;  // dish ordinal to choose first
  int cell;  // cell tapped
};
struct PlacementCase {
  const char* name;
  int boxHeight;
  std::vector<ItemsData> foods;  // records of the foods (dishes are made for them)
  std::vector<Move> moves;
  std::vector<bool> placed;                     // per food, afterwards
  std::vector<std::pair<int, int>> heights;     // cell -> height
  std::vector<std::pair<int, putInType>> held;  // cell -> shape held
};

std::vector<ItemsData> LevelOf(const PlacementCase& c) {
  std::vector<ItemsData> records{Box(kOpenBox, {0, 0, 0}, c.boxHeight)};
  int dishes = 0;
  for (auto& f : c.foods) dishes = std::max(dishes, f.independentFoodParentIndex + 1);
  for (int d = 0; d < dishes; ++d) records.push_back(Dish(kPlate, {3.9f * d, 0, 0}));
  for (auto& f : c.foods) records.push_back(f);
  return records;
}

TEST_F(PutInClickTest, PlacementTableByShape) {
  using P = putInType;
  const std::vector<PlacementCase> cases = {
      {"small stacks until the box height",
       2,
       {Food(kSmall, P::small, 1, 0), Food(kSmall, P::small, 1, 0), Food(kSmall, P::small, 1, 0)},
       {{0, 0}, {0, 0}, {0, 0}},
       {true, true, false},
       {{0, 2}},
       {{0, P::small}}},
      {"a food taller than the room left is refused",
       3,
       {Food(kSmall, P::small, 2, 0), Food(kSmall, P::small, 2, 0)},
       {{0, 0}, {0, 0}},
       {true, false},
       {{0, 2}},
       {{0, P::small}}},
      {"horizontal pair fills both cells",
       2,
       {Food(kLong, P::midHor, 1, 0)},
       {{0, 0}},
       {true},
       {{0, 1}, {2, 1}, {1, 0}},
       {{0, P::midHor}, {2, P::midHor}, {1, P::none}}},
      {"vertical pair fills both cells",
       2,
       {Food(kLong, P::midVer, 1, 0)},
       {{0, 2}},
       {true},
       {{2, 1}, {3, 1}},
       {{2, P::midVer}, {3, P::midVer}}},
      {"2 x 2 group fills four cells",
       2,
       {Food(kSquare, P::big, 1, 0)},
       {{0, 0}},
       {true},
       {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
       {{0, P::big}, {3, P::big}}},
      {"a pair with one cell holding another shape refuses",
       2,
       {Food(kSmall, P::small, 1, 0), Food(kLong, P::midHor, 1, 1)},
       {{0, 2}, {1, 0}},
       {true, false},
       {{0, 0}, {2, 1}},
       {{0, P::none}, {2, P::small}}},
      {"a pair of this shape stacks",
       2,
       {Food(kLong, P::midHor, 1, 0), Food(kLong, P::midHor, 1, 0)},
       {{0, 0}, {0, 2}},
       {true, true},
       {{0, 2}, {2, 2}},
       {{0, P::midHor}}},
      {"a small cell refuses a group of four",
       2,
       {Food(kSmall, P::small, 1, 0), Food(kSquare, P::big, 1, 1)},
       {{0, 3}, {1, 0}},
       {true, false},
       {{3, 1}, {0, 0}},
       {{3, P::small}, {0, P::none}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(LevelOf(c));
    for (const Move& m : c.moves) {
      ChooseDish(m.dish);
      TapWorld(Cell(m.cell).transform().position());
      Wait(0.25f);
    }
    for (size_t i = 0; i < c.placed.size(); ++i) EXPECT_EQ(FoodAt(i).isPutIn, c.placed[i]) << "food " << i;
    for (auto [cell, height] : c.heights) EXPECT_EQ(Cell(cell).curPutInHeight, height) << "cell " << cell;
    for (auto [cell, shape] : c.held) EXPECT_EQ(Cell(cell).putInType, shape) << "cell " << cell;
    // A refused food stays on its dish and is not on the undo record.
    auto& undo = DataMgr::dic_putinSequence[&DataMgr::list_create_Box.front()->transform()];
    for (size_t i = 0; i < c.placed.size(); ++i) {
      bool recorded = false;
      for (auto& r : undo) recorded |= r.get() == &FoodAt(i);
      EXPECT_EQ(recorded, c.placed[i]) << "food " << i;
      if (!c.placed[i]) {
        EXPECT_NE(FoodAt(i).transform().parent()->gameObject().GetComponent<DishItems>(), nullptr);
      }
    }
    DataMgr::gameState = GameState::Start;
    game->CleanLevel();
    Frames(1);
  }
}

TEST_F(PutInClickTest, PlacedFoodMovesToTheCellWithItsStackOffsetAndTurn) {
  auto small = Food(kSmall, putInType::small, 1, 0);
  small.putinAnglepos = {0, 90, 0};
  auto tall = Food(kSmall2, putInType::small, 4, 1);
  Load(
      {Box(kOpenBox, {0, 0, 0}, 8), Dish(kPlate, {0, 0, 0}), Dish(kPlate, {3.9f, 0, 0}), small, small, tall});
  ChooseDish(0);
  const Vector3 cell = Cell(0).transform().position();
  TapWorld(cell);
  // It starts one unit above its target and is there 0.2 s later, turned.
  ObjItems& first = FoodAt(0);
  EXPECT_NEAR(first.transform().position().y, cell.y + 1, 0.2f);
  Wait(0.25f);
  EXPECT_NEAR(glm::distance(first.transform().position(), cell), 0, 1e-3);
  EXPECT_NEAR(first.transform().eulerAngles().y, 90, 1e-2);
  EXPECT_EQ(first.transform().parent(), &DataMgr::list_create_Box.front()->putInParent->transform());
  EXPECT_EQ(first.transform().localScale(), Vector3(1, 1, 1));
  TapWorld(cell);
  Wait(0.25f);
  EXPECT_NEAR(FoodAt(1).transform().position().y, cell.y + 0.1f, 1e-3);  // one layer below it
  ChooseDish(1);
  TapWorld(cell);
  Wait(0.25f);
  EXPECT_TRUE(FoodAt(2).isPutIn);
  EXPECT_NEAR(FoodAt(2).transform().position().y, cell.y, 1e-3);  // a food of height 4: no offset
  EXPECT_EQ(Cell(0).curPutInHeight, 6);
}

TEST_F(PutInClickTest, PairAndGroupAnchorsAreTheirMidpoints) {
  Load({Box(kOpenBox, {0, 0, 0}, 2), Dish(kPlate, {0, 0, 0}), Dish(kPlate, {3.9f, 0, 0}),
        Food(kLong, putInType::midHor, 1, 0), Food(kSquare, putInType::big, 1, 1)});
  ChooseDish(0);
  TapWorld(Cell(2).transform().position());  // the second cell of the pair taps the same pair
  ChooseDish(1);
  TapWorld(Cell(5).transform().position());
  Wait(0.25f);
  auto mid = [&](int a, int b) {
    return (Cell(a).transform().position() + Cell(b).transform().position()) * 0.5f;
  };
  EXPECT_NEAR(glm::distance(FoodAt(0).transform().position(), mid(0, 2)), 0, 1e-3);
  EXPECT_NEAR(glm::distance(FoodAt(1).transform().position(), mid(4, 7)), 0, 1e-3);
}

TEST_F(PutInClickTest, DragAcrossCellsFillsEachOnceAndTheReleaseStacksOneMore) {
  std::vector<ItemsData> level{Box(kOpenBox, {0, 0, 0}, 2), Dish(kPlate, {0, 0, 0})};
  for (int i = 0; i < 5; ++i) level.push_back(Food(kSmall, putInType::small, 1, 0));
  Load(level);
  ChooseDish(0);
  // Along row 0: cells 0, 2, 4, with several pointer steps over each.
  std::vector<Vector2> path;
  for (int cell : {0, 2, 4}) {
    const Vector2 at = ScreenOf(Cell(cell).transform().position());
    for (int k = 0; k < 4; ++k) path.push_back(at + Vector2(k * 2.0f, 0));
  }
  path.insert(path.begin(), path.front() - Vector2(0, 40));  // begins the drag before the first cell
  Drag(path);
  Wait(0.25f);
  EXPECT_EQ(Cell(0).curPutInHeight, 1);
  EXPECT_EQ(Cell(2).curPutInHeight, 1);
  EXPECT_EQ(Cell(4).curPutInHeight, 2);  // the release taps the last cell once more
  EXPECT_EQ(Placed(), 4);
}

TEST_F(PutInClickTest, LooseFoodsDropOnTheTapAndOnDragSteps1_6_11) {
  std::vector<ItemsData> level{Box(kOpenBox, {0, 0, 0}, 2), Dish(kPlate, {0, 0, 0})};
  for (int i = 0; i < 6; ++i) level.push_back(Food(kLoose, putInType::anyOne, 0, 0));
  Load(level);
  ChooseDish(0);
  TapWorld(Cell(0).transform().position());
  EXPECT_EQ(Placed(), 1);
  ObjItems& dropped = FoodAt(0);
  auto* body = dropped.gameObject().GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->drag, 2);
  EXPECT_EQ(dropped.transform().parent(), &DataMgr::list_create_Box.front()->putInParent->transform());

  // A drag of 12 steps over the box: drops on steps 1, 6 and 11; the release drops nothing.
  const Vector2 at = ScreenOf(Cell(3).transform().position());
  std::vector<Vector2> path{at};
  for (int k = 1; k <= 12; ++k) path.push_back(at + Vector2(k % 2 ? 11.0f : 0.0f, 0));  // stays over the box
  Drag(path);
  EXPECT_EQ(Placed(), 4);

  // Put back by the undo path (InitData), the food loses its rigid body.
  dropped.InitData();
  EXPECT_EQ(dropped.gameObject().GetComponent<engine::Rigidbody>(), nullptr);
}

// The hint of a pair or a 2 x 2 group stands over the seam between its cells: a tap anywhere on
// its picture (its centre, near its rim on every side) puts the food into the target it marks.
TEST_F(PutInClickTest, ATapAnywhereOnATargetsHintPlacesTheFood) {
  struct HintCase {
    const char* name;
    int food;
    putInType shape;
    int kind;  // of the hint sphere
  };
  const HintCase cases[] = {{"horizontal pair", kLong, putInType::midHor, 2},
                            {"vertical pair", kLong, putInType::midVer, 2},
                            {"2 x 2 group", kSquare, putInType::big, 3}};
  // Where on the hint's picture the finger lands, in parts of its radius on screen.
  const Vector2 spots[] = {{0, 0}, {0.8f, 0}, {-0.8f, 0}, {0, 0.8f}, {0, -0.8f}, {0.55f, 0.55f}};
  for (const HintCase& c : cases)
    for (const Vector2& spot : spots) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(spot.x) + ", " + std::to_string(spot.y));
      Load({Box(kOpenBox, {0, 0, 0}, 2), Dish(kPlate, {0, 0, 0}), Food(c.food, c.shape, 1, 0)});
      ChooseDish(0);
      Wait(0.5f);
      auto pool = DataMgr::dic_greenTips.find(c.kind);
      ASSERT_NE(pool, DataMgr::dic_greenTips.end());
      engine::Transform* hint = nullptr;
      for (auto& sphere : pool->second)
        if (sphere && sphere->gameObject().activeInHierarchy()) hint = sphere.get();
      ASSERT_TRUE(hint);
      const CheckPoint* marked = hint->gameObject().GetComponent<HintTarget>()->cell.get();
      ASSERT_TRUE(marked);
      // The sphere's radius on screen, from a point on its rim beside the camera's view.
      const float radius =
          hint->gameObject().GetComponent<engine::SphereCollider>()->radius * hint->localScale().x;
      const Vector3 right = engine::Camera::main()->transform().right();
      const Vector2 centre = ScreenOf(hint->position());
      const float onScreen = glm::length(ScreenOf(hint->position() + right * radius) - centre);
      Tap(centre + spot * onScreen);
      Wait(0.25f);
      EXPECT_TRUE(FoodAt(0).isPutIn);
      EXPECT_EQ(marked->putInType, c.shape);
      DataMgr::gameState = GameState::Start;
      game->CleanLevel();
      Frames(1);
    }
}

// A placed food drops the last unit into its cell in 0.2 s with an ease that slows it as it
// lands (out-quad: three quarters of the drop are done halfway), never below the cell.
TEST_F(PutInClickTest, APlacedFoodDropsIntoItsCellWithAnEaseOut) {
  Load({Box(kOpenBox, {0, 0, 0}, 2), Dish(kPlate, {0, 0, 0}), Food(kSmall, putInType::small, 1, 0)});
  ChooseDish(0);
  Wait(0.5f);
  const float floor = Cell(3).transform().position().y;
  TapWorld(Cell(3).transform().position());
  ASSERT_TRUE(FoodAt(0).isPutIn);
  std::vector<float> above;  // the food's height over its place, frame by frame
  for (int frame = 0; frame < 16; ++frame) {
    above.push_back(FoodAt(0).transform().position().y - floor);
    Frames(1);
  }
  EXPECT_NEAR(above.back(), 0, 1e-4);
  for (float h : above) EXPECT_GE(h, -1e-4);
  // Halfway through the fifth of a second (6 of its 12 frames after the first step).
  const auto start =
      std::find_if(above.begin(), above.end(), [&](float h) { return h < above.front() - 1e-4f; });
  ASSERT_NE(start, above.end());
  const float dropped = 1 - *(start + 5) / above.front();
  EXPECT_GT(dropped, 0.65f) << "a linear drop would be half way";
}

// Dishes are sized by their level records (1.3 here); choosing one grows it from its own size
// and puts every other dish back to its own size, never to an absolute 1.
TEST_F(PutInClickTest, ChoosingADishEnlargesItFromItsOwnSizeAndTakesItsKind) {
  Load({Box(kOpenBox, {0, 0, 0}, 2), Dish(kPlate, {0, 0, 0}), Dish(kPlate, {3.9f, 0, 0}),
        Food(kSmall, putInType::small, 1, 0), Food(kSmall2, putInType::small, 1, 1)});
  ObjItems* first = DataMgr::list_create_Dish[0].get();
  ObjItems* second = DataMgr::list_create_Dish[1].get();
  const Vector3 own = first->data.scale;
  ASSERT_EQ(own, Vector3(1.3f));
  EXPECT_EQ(first->transform().localScale(), own);
  ChooseDish(0);
  Wait(0.5f);
  EXPECT_EQ(DataMgr::curSeleteDish_Click.get(), first);
  EXPECT_EQ(DataMgr::curSeleteDish_Item_Index, kSmall);
  EXPECT_NEAR(first->transform().localScale().x, own.x * 1.2f, 1e-3);  // larger than the others
  EXPECT_EQ(second->transform().localScale(), own);                    // the first tap shrinks none
  ChooseDish(1);
  EXPECT_EQ(DataMgr::curSeleteDish_Item_Index, kSmall2);
  EXPECT_EQ(first->transform().localScale(), own);  // the others go back to their own size
  Wait(0.5f);
  EXPECT_NEAR(second->transform().localScale().x, own.x * 1.2f, 1e-3);
  // Tapping the chosen dish again changes nothing.
  const Vector3 grown = second->transform().localScale();
  ChooseDish(1);
  Wait(0.5f);
  EXPECT_EQ(second->transform().localScale(), grown);
}

TEST_F(PutInClickTest, WithNoBoxSelectedADishGrowsButNoKindIsChosen) {
  Load({Box(kOpenBox, {0, 0, 0}, 2), Box(kOpenBox, {0, 1.5f, 0}, 2), Dish(kPlate, {0, 0, 0}),
        Food(kSmall, putInType::small, 1, 0)});
  DataMgr::curSeleteDish_Item_Index = 77;
  ChooseDish(0);
  EXPECT_EQ(DataMgr::curSeleteDish_Click.get(), DataMgr::list_create_Dish[0].get());
  EXPECT_EQ(DataMgr::curSeleteDish_Item_Index, 77);
}

TEST_F(PutInClickTest, SliderStaysBetweenItsStartAndTheRightmostDish) {
  Load({Box(kOpenBox, {0, 0, 0}, 2), Dish(kPlate, {0, 0, 0}), Dish(kPlate, {6, 0, 0}),
        Food(kSmall, putInType::small, 1, 0), Food(kSmall2, putInType::small, 1, 1)});
  engine::Transform& slider = *game->foodslider;
  const Vector3 start = slider.position();
  const float low = ScreenOf(start).y;
  // 600 reference units to the right: the slider may not pass its start.
  Drag({{300, low}, {330, low}, {930, low}});
  EXPECT_EQ(slider.position(), start);
  // Far to the left: it stops at its start minus the rightmost dish's x.
  for (int i = 0; i < 3; ++i) Drag({{1000, low}, {970, low}, {100, low}});
  EXPECT_NEAR(slider.position().x, start.x - 6, 1e-4);
  // A moderate drag moves it by the pointer's travel / 300 (reference units).
  Drag({{100, low}, {130, low}, {430, low}});
  EXPECT_NEAR(slider.position().x, start.x - 5, 1e-3);
  // The scroll chose nothing.
  EXPECT_FALSE(DataMgr::curSeleteDish_Click);
}

struct AdCase {
  const char* name;
  double level;
  bool organic, vip, showIntADS, alreadyShown, ready;
  bool shows;
};

TEST_F(PutInClickTest, InPlayInterstitialConditions) {
  const std::vector<AdCase> cases = {
      {"level 3, paid install", 3, false, false, true, false, true, true},
      {"level 2", 2, false, false, true, false, true, false},
      {"organic install", 5, true, false, true, false, true, false},
      {"VIP", 5, false, true, true, false, true, false},
      {"interstitials off", 5, false, false, false, false, true, false},
      {"already shown this level", 5, false, false, true, true, true, false},
      {"none ready", 5, false, false, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DataMgr::curLevel = c.level;
    Load({Box(kOpenBox, {0, 0, 0}, 2), Dish(kPlate, {0, 0, 0}), Food(kSmall, putInType::small, 1, 0)});
    DataMgr::isOrganic = c.organic;
    DataMgr::playerData.isVip = c.vip;
    DataMgr::showIntADS = c.showIntADS;
    DataMgr::curLevelPlaySliderIntAD = c.alreadyShown;
    sdk->SetSetting("interstitialReady", c.ready ? "true" : "false");
    sdk->ClearLogs();
    const float low = ScreenOf(game->foodslider->position()).y;
    Drag({{500, low}, {530, low}, {560, low}, {590, low}});
    auto ad = sdk->CurrentAd();
    EXPECT_EQ(ad.has_value(), c.shows);
    if (c.shows) {
      EXPECT_EQ(ad->placement, "PropIntAdSuccess");
      // Shown once however many steps the scroll had; the flag is set while it shows.
      int shows = 0;
      for (auto& line : sdk->CallLines()) shows += line.rfind("ShowInterstitialAd", 0) == 0;
      EXPECT_EQ(shows, 1);
      EXPECT_TRUE(DataMgr::curLevelPlaySliderIntAD);
      sdk->CloseAd();
      Frames(2);
    }
    if (!c.shows) {
      EXPECT_EQ(DataMgr::curLevelPlaySliderIntAD, c.alreadyShown);
    }
    DataMgr::gameState = GameState::Start;
    game->CleanLevel();
    Frames(1);
  }
}

TEST_F(PutInClickTest, PressesAreIgnoredWhileABoxIsLifted) {
  Load({Box(kOpenBox, {0, 0, 0}, 2), Dish(kPlate, {0, 0, 0}), Food(kSmall, putInType::small, 1, 0)});
  ChooseDish(0);
  panel->isPlayBoxAni = true;
  TapWorld(Cell(0).transform().position());
  EXPECT_EQ(Placed(), 0);
  panel->isPlayBoxAni = false;
  TapWorld(Cell(0).transform().position());
  EXPECT_EQ(Placed(), 1);
}

}  // namespace
