// The fallback chain reads each font file from one mapping of its bytes: a file that is no
// font, or that goes missing, is passed over, and a font read from its mapping draws the same
// glyphs as one read from the file itself.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/sdl/font_set.h"

using namespace engine;

namespace {

class FontChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chain = FontSet::DefaultChain();
    if (chain.empty()) GTEST_SKIP() << "no fonts installed";
    Files::WriteAllText(dir / "broken.ttf", "not a font at all");
  }
  TempFolder dir;
  std::vector<FontFile> chain;
};

TEST_F(FontChainTest, FilesThatAreNoFontArePassedOver) {
  const FontFile broken{dir / "broken.ttf", 0}, missing{dir / "missing.ttf", 0};
  FontSet first({broken, missing, chain[0]});
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.files().front().path, chain[0].path) << "the first file that opens leads";
  EXPECT_GT(first.Advance(U'A', 24), 5);
  // A fallback behind it that cannot open answers for no character.
  FontSet fallback({chain[0], broken});
  EXPECT_EQ(fallback.FontFor(U'A'), 0);
  EXPECT_EQ(fallback.FontFor(U'中'), -1) << "the first font has no Chinese and the broken one none";
  EXPECT_FALSE(FontSet({broken, missing}).ok());
}

TEST_F(FontChainTest, GlyphsMatchTheFontOpenedFromItsFile) {
  FontSet fonts({chain[0]});
  ASSERT_TRUE(fonts.ok());
  TTF_Font* reference = TTF_OpenFontIndex(chain[0].path.c_str(), 40, chain[0].faceIndex);
  ASSERT_NE(reference, nullptr);
  TTF_SetFontHinting(reference, TTF_HINTING_LIGHT);
  // The same coverage, pixel for pixel in total, as the file-read font draws.
  auto coverage = [](SDL_Surface* s) {
    long sum = 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; y < argb->h; ++y)
      for (int x = 0; x < argb->w; ++x)
        sum += static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x] >> 24;
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    return sum;
  };
  for (char32_t c : {U'A', U'g', U'é', U'W'}) {
    int minx, maxx, miny, maxy, advance = 0;
    ASSERT_EQ(TTF_GlyphMetrics32(reference, c, &minx, &maxx, &miny, &maxy, &advance), 0);
    const GlyphBitmap glyph = fonts.RenderGlyph(c, 40);
    EXPECT_EQ(glyph.advance, static_cast<float>(advance)) << static_cast<uint32_t>(c);
    long sum = 0;
    for (uint8_t a : glyph.alpha) sum += a;
    EXPECT_GT(sum, 0) << static_cast<uint32_t>(c);
    EXPECT_EQ(sum, coverage(TTF_RenderGlyph32_Blended(reference, c, SDL_Color{255, 255, 255, 255})))
        << static_cast<uint32_t>(c);
  }
  EXPECT_EQ(fonts.LineHeight(40), static_cast<float>(TTF_FontLineSkip(reference)));
  TTF_CloseFont(reference);
}

}  // namespace
