/*
 * Answers glyph queries from a glyph atlas and builds the replacement metrics for when that atlas
 * is full.
 */
#include "engine/render/sdl/atlas_glyph_metrics.h"

namespace engine {

GlyphInfo AtlasGlyphMetrics::Glyph(char32_t c, int fontSize, FontStyle style) const {
  int bits = 0;
  if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) bits |= FontSet::kBold;
  if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) bits |= FontSet::kItalic;
  const GlyphAtlas::Entry& e = atlas_.Get(c, fontSize, bits);
  GlyphInfo g;
  g.advance = e.advance;
  g.min = e.min;
  g.max = e.max;
  g.uvMin = e.uvMin;
  g.uvMax = e.uvMax;
  return g;
}

// Sizes go 512, 1024, 2048; at 2048 the replacement starts empty, so glyphs no longer asked for
// stop taking room.
std::shared_ptr<AtlasGlyphMetrics> AtlasGlyphMetrics::WithRoom() const {
  if (atlas_.size() >= kLargestAtlas) return std::make_shared<AtlasGlyphMetrics>(fonts_, atlas_.size());
  return std::make_shared<AtlasGlyphMetrics>(atlas_, atlas_.size() * 2);
}

}  // namespace engine
