/*
 * Checks the placement arithmetic on plain numbers, with no engine or scene: where food k stands
 * for a dish's rows, columns and food count, which inputs give no slot, and how a range behaves
 * when its ends are crossed.
 */
#include "game/puzzle/editor/dish_layout.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

void ExpectNear(const Vector3& got, const Vector3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

// X = 3, Z = 2, first food's height A = 0.4.
struct Case {
  int row, col, foods, k;
  Vector3 want;
};

// Foods beyond the slot count start again at the first slot, a quarter of A higher per layer. On
// the 2x3 dish, food 6 of 7 returns to slot 0 at 0.1 + 0.4 / 4 = 0.2.
TEST(DishLayoutTest, SlotsByDishShapeAndCount) {
  const Case cases[] = {
      {1, 1, 1, 0, {0, 0.1f, 0}},     {1, 1, 3, 2, {0, 0.1f + 0.4f * 0.25f * 2, 0}},
      {1, 2, 1, 0, {-0.5f, 0.1f, 0}}, {1, 2, 2, 1, {0.5f, 0.1f, 0}},
      {1, 2, 3, 2, {-0.5f, 0.2f, 0}}, {1, 3, 1, 0, {0, 0.1f, 0}},
      {1, 3, 2, 1, {0.5f, 0.1f, 0}},  {1, 3, 3, 0, {-2.0f / 3, 0.1f, 0}},
      {2, 3, 1, 0, {0, 0.1f, 0}},     {2, 3, 2, 0, {-0.75f, 0.1f, 0}},
      {2, 3, 3, 2, {1, 0.1f, 0}},     {2, 3, 4, 0, {-1, 0.1f, 0.5f}},
      {2, 3, 4, 3, {0, 0.1f, -0.5f}}, {2, 3, 5, 4, {0.75f, 0.1f, -0.5f}},
      {2, 3, 6, 5, {1, 0.1f, -0.5f}}, {2, 3, 7, 6, {-1, 0.1f + 0.1f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "x" << c.col << " foods " << c.foods << " k " << c.k);
    Vector3 at;
    ASSERT_TRUE(dish_layout::FoodPosition(c.row, c.col, c.foods, 3, 2, 0.4f, c.k, at));
    ExpectNear(at, c.want);
  }
}

// The grid is not symmetric: 2x3 has slots but 3x2 has none. A known shape with no foods gives an
// empty list too.
TEST(DishLayoutTest, OtherShapesAndZeroGridsHaveNoSlots) {
  Vector3 at{7, 7, 7};
  for (auto [row, col] : {std::pair{3, 2}, {2, 2}, {0, 3}, {2, 0}, {-1, 1}}) {
    EXPECT_FALSE(dish_layout::FoodPosition(row, col, 2, 3, 2, 0.4f, 0, at));
    EXPECT_TRUE(dish_layout::Slots(row, col, 2, 3, 2).empty());
  }
  EXPECT_TRUE(dish_layout::Slots(2, 3, 0, 3, 2).empty());
}

TEST(DishLayoutTest, AFoodWiderThanItsDishGoesToTheMiddle) {
  // Crossed ends, with the minimum above the maximum, give the middle.
  EXPECT_FLOAT_EQ(dish_layout::RangeOrMiddle(0.5f, -0.5f), 0);
  for (int i = 0; i < 50; ++i) {
    float v = dish_layout::RangeOrMiddle(-0.5f, 0.25f);
    EXPECT_GE(v, -0.5f);
    EXPECT_LE(v, 0.25f);
  }
}

}  // namespace
