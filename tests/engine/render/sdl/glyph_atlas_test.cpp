/*
 * Checks how glyphs are packed into a texture, found again and carried over to a larger one. An
 * entry gives a glyph's quad in pixels about the baseline, y upward, and the texture rectangle
 * that holds its coverage; the tests compare both. A full atlas is not enlarged in place: another
 * is built from it, by the constructor or by WithRoom, and the old one stays readable. The tests
 * skip when no font opens.
 */
#include <gtest/gtest.h>

#include "engine/render/sdl/atlas_glyph_metrics.h"
#include "engine/render/sdl/glyph_atlas.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace {

class GlyphAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fonts.ok()) GTEST_SKIP() << "no fonts installed";
  }
  FontSet fonts;
};

TEST_F(GlyphAtlasTest, GlyphsSitOnTheBaselineInSeparateCells) {
  GlyphAtlas atlas(fonts, 512);
  // These references are read after later calls to Get, so an entry must keep its address while
  // others are added.
  const auto& a = atlas.Get(U'A', 32);
  const auto& g = atlas.Get(U'g', 32);
  const auto& han = atlas.Get(U'中', 32);
  EXPECT_GT(a.advance, 10);
  EXPECT_NEAR(a.min.y, 0, 1.5f) << "a capital stands on the baseline";
  EXPECT_GT(a.max.y, 18);
  EXPECT_LT(g.min.y, -3) << "a descender reaches below it";
  EXPECT_GT(han.max.x - han.min.x, 20);
  // No two glyphs share texture space.
  auto overlap = [](const GlyphAtlas::Entry& p, const GlyphAtlas::Entry& q) {
    return p.uvMin.x < q.uvMax.x && q.uvMin.x < p.uvMax.x && p.uvMin.y < q.uvMax.y && q.uvMin.y < p.uvMax.y;
  };
  EXPECT_FALSE(overlap(a, g));
  EXPECT_FALSE(overlap(a, han));
  EXPECT_FALSE(overlap(g, han));
  for (auto* e : {&a, &g, &han}) {
    EXPECT_GE(e->uvMin.x, 0);
    EXPECT_LE(e->uvMax.y, 1);
    EXPECT_LT(e->uvMin.y, e->uvMax.y);
  }
  EXPECT_EQ(&atlas.Get(U'A', 32), &a) << "rasterised once";
  EXPECT_NE(atlas.Get(U'A', 32, FontSet::kBold).advance, 0);
}

TEST_F(GlyphAtlasTest, BlanksAdvanceWithoutAQuadAndAFullAtlasSaysSo) {
  GlyphAtlas atlas(fonts, 64);
  const auto& space = atlas.Get(U' ', 20);
  EXPECT_GT(space.advance, 0);
  EXPECT_EQ(space.max.x - space.min.x, 0);
  EXPECT_FALSE(atlas.full());
  // Twenty-six capitals at 20 pixels are more than 64 x 64 texels hold; one that finds no room
  // marks the atlas full.
  for (char32_t c = U'A'; c <= U'Z'; ++c) atlas.Get(c, 20);
  EXPECT_TRUE(atlas.full());
  EXPECT_GT(atlas.Get(U'Z', 20).advance, 0) << "a glyph without room still advances";
}

// The coverage under an entry's texture rectangle, row by row.
std::vector<uint8_t> Ink(const GlyphAtlas& atlas, const GlyphAtlas::Entry& e) {
  const int size = atlas.size();
  const int x0 = static_cast<int>(std::lround(e.uvMin.x * size)),
            x1 = static_cast<int>(std::lround(e.uvMax.x * size));
  // Texture coordinates count up from the bottom while rows are stored from the top, hence 1 - v:
  // in an atlas of 128, a uvMax.y of 0.75 is row 32. Rounding matters, since a product just below
  // a whole number would truncate to the texel before.
  const int y0 = static_cast<int>(std::lround((1 - e.uvMax.y) * size)),
            y1 = static_cast<int>(std::lround((1 - e.uvMin.y) * size));
  std::vector<uint8_t> ink;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ink.push_back(atlas.texture()->rgba[static_cast<size_t>(y) * size + x]);
  return ink;
}

TEST_F(GlyphAtlasTest, AGrownAtlasKeepsItsGlyphsAndDrawsTheOnesThatFoundNoRoom) {
  GlyphAtlas small(fonts, 64);
  char32_t unplaced = 0;
  // An empty quad marks a letter that found no room. The loop stops at the first one, so the
  // letters before it all have a cell.
  for (char32_t c = U'A'; c <= U'Z' && !unplaced; ++c)
    if (const auto& e = small.Get(c, 20); e.max.x <= e.min.x) unplaced = c;
  ASSERT_TRUE(small.full());
  const GlyphAtlas::Entry a = small.Get(U'A', 20);
  const std::vector<uint8_t> inkA = Ink(small, a);
  ASSERT_FALSE(inkA.empty());

  // Quads are in text pixels and stay as they were, while texture coordinates halve: texel 32 lies
  // at 0.5 of 64 but at 0.25 of 128.
  GlyphAtlas grown(small, 128);
  EXPECT_FALSE(grown.full());
  const auto& moved = grown.Get(U'A', 20);
  EXPECT_EQ(moved.advance, a.advance);
  EXPECT_EQ(moved.min, a.min);
  EXPECT_EQ(moved.max, a.max);
  EXPECT_EQ(Ink(grown, moved), inkA) << "the same pixels under the rescaled texture coordinates";
  const auto& late = grown.Get(unplaced, 20);
  EXPECT_GT(late.max.x, late.min.x) << "a glyph that found no room before has a quad now";
  EXPECT_FALSE(Ink(grown, late).empty());
  // Compares every pair up to and including the late glyph, since its new cell could land on one
  // copied from the smaller atlas.
  for (char32_t c = U'A'; c < unplaced; ++c)
    for (char32_t d = c + 1; d <= unplaced; ++d) {
      const auto &p = grown.Get(c, 20), &q = grown.Get(d, 20);
      EXPECT_FALSE(p.uvMin.x < q.uvMax.x && q.uvMin.x < p.uvMax.x && p.uvMin.y < q.uvMax.y &&
                   q.uvMin.y < p.uvMax.y)
          << "glyphs " << static_cast<int>(c) << " and " << static_cast<int>(d) << " overlap";
    }
}

// Texts' metrics on a full atlas make way for metrics on one twice the size that keep its glyphs;
// at the largest size, for a fresh one.
TEST_F(GlyphAtlasTest, MetricsWithRoomDoubleTheAtlasUpToTheLargest) {
  // Each pixel size makes its own glyphs, so going down from 200 to 101 keeps adding letters until
  // no room is left. Glyph is const, yet it adds to the atlas.
  auto fill = [](const AtlasGlyphMetrics& atlas, int pixelSize) {
    for (int size = pixelSize; size > pixelSize / 2 && !atlas.full(); --size)
      for (char32_t c = U'A'; c <= U'Z' && !atlas.full(); ++c) atlas.Glyph(c, size, FontStyle::Normal);
  };
  AtlasGlyphMetrics small(fonts);
  ASSERT_EQ(small.atlas()->width, AtlasGlyphMetrics::kSmallestAtlas);
  const GlyphInfo a = small.Glyph(U'A', 200, FontStyle::Normal);
  fill(small, 200);
  ASSERT_TRUE(small.full());
  auto grown = small.WithRoom();
  EXPECT_EQ(grown->atlas()->width, 2 * AtlasGlyphMetrics::kSmallestAtlas);
  EXPECT_FALSE(grown->full());
  const GlyphInfo moved = grown->Glyph(U'A', 200, FontStyle::Normal);
  EXPECT_EQ(moved.max, a.max);
  // Exact equality works here because halving a float loses nothing, provided the glyph keeps its
  // texel column.
  EXPECT_EQ(moved.uvMax.x, a.uvMax.x / 2) << "the same pixels in a texture twice as wide";

  AtlasGlyphMetrics largest(fonts, AtlasGlyphMetrics::kLargestAtlas);
  fill(largest, 500);
  ASSERT_TRUE(largest.full());
  auto fresh = largest.WithRoom();
  EXPECT_EQ(fresh->atlas()->width, AtlasGlyphMetrics::kLargestAtlas);
  EXPECT_FALSE(fresh->full());
  EXPECT_NE(fresh->atlas(), largest.atlas());
}

// Thai vowels and tone marks sit on the character before them: no advance of their own, in
// bold as in the plain style ("เล่น" must not open a gap after its tone mark).
TEST_F(GlyphAtlasTest, CombiningMarksTakeNoRoomInBoldEither) {
  GlyphAtlas atlas(fonts, 512);
  for (int style : {0, FontSet::kBold}) {
    SCOPED_TRACE(style);
    EXPECT_GT(atlas.Get(U'\u0E25', 40, style).advance, 10);  // a consonant
    EXPECT_EQ(atlas.Get(U'\u0E48', 40, style).advance, 0);   // mai ek
    EXPECT_EQ(atlas.Get(U'\u0E31', 40, style).advance, 0);   // mai han-akat
    // Asks the fonts directly as well, not through an atlas entry.
    EXPECT_EQ(fonts.Advance(U'\u0E49', 40, style), 0);       // mai tho
  }
}

}  // namespace
