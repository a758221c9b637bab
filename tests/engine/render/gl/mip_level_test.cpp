/*
 * Checks HalfSize on small images whose halved texels can be worked out by hand: block means for
 * even sizes, blends of neighbours for odd ones, and sizes that stop at one texel.
 */
#include "engine/render/gl/mip_level.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Alpha is the grey's complement, so an averaged alpha can be told from a copied colour: a block
// of mean 15 has alphas 255, 245, 235 and 225, mean 240.
MipLevel Grey(int width, int height, std::initializer_list<uint8_t> values) {
  MipLevel level{width, height, {}};
  for (uint8_t v : values) level.rgba.insert(level.rgba.end(), {v, v, v, static_cast<uint8_t>(255 - v)});
  return level;
}

TEST(MipLevelTest, EvenSizesAverageTwoByTwoTexels) {
  // 4 x 2: the left block 0, 10, 20, 30 (mean 15), the right one 100, 101, 102, 104 (mean 101.75).
  MipLevel half = HalfSize(Grey(4, 2, {0, 10, 100, 101, 20, 30, 102, 104}));
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.rgba[0], 15);
  EXPECT_EQ(half.rgba[3], 240) << "alpha averages with the colour";
  EXPECT_EQ(half.rgba[4], 102) << "101.75 rounds to the nearest";
}

TEST(MipLevelTest, TheChainEndsAtOneTexelAndOddSizesBlendTheirNeighbours) {
  struct Case {
    int width, height, halfWidth, halfHeight;
  };
  for (auto [w, h, hw, hh] : {Case{5, 3, 2, 1}, Case{1, 8, 1, 4}, Case{7, 1, 3, 1}, Case{1, 1, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    MipLevel level{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 77)};
    MipLevel half = HalfSize(level);
    EXPECT_EQ(half.width, hw);
    EXPECT_EQ(half.height, hh);
    ASSERT_EQ(half.rgba.size(), static_cast<size_t>(hw) * hh * 4);
    for (uint8_t v : half.rgba) EXPECT_EQ(v, 77) << "a flat image stays flat";
  }
  // Three texels into one: the middle one alone; five into two: the middle of 0..2.5 and 2.5..5.
  EXPECT_EQ(HalfSize(Grey(3, 1, {0, 90, 200})).rgba[0], 90);
  // Each new texel spans 2.5 old ones; the first has its middle at 1.25, which is 0.75 counted
  // from the centre of old texel 0.
  MipLevel five = HalfSize(Grey(5, 1, {0, 40, 80, 120, 160}));
  EXPECT_EQ(five.rgba[0], 30);   // at 0.75: 0 + 0.75 * 40
  EXPECT_EQ(five.rgba[4], 130);  // at 3.25: 120 + 0.25 * 40
}

}  // namespace
