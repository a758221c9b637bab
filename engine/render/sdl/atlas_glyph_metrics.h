#pragma once
// The UI toolkit's glyph metrics from the real fonts: advances and quads from the font chain,
// texture coordinates in a glyph atlas that grows as texts need new characters.
#include <memory>

#include "engine/render/sdl/glyph_atlas.h"
#include "engine/ui/glyph_metrics.h"

namespace engine {

class AtlasGlyphMetrics : public GlyphMetrics {
 public:
  // The atlas starts small (the first screens' texts fit in it) and doubles as texts need
  // room, up to kLargestAtlas.
  static constexpr int kSmallestAtlas = 512;
  static constexpr int kLargestAtlas = 2048;

  explicit AtlasGlyphMetrics(const FontSet& fonts, int atlasSize = kSmallestAtlas)
      : fonts_(fonts), atlas_(fonts, atlasSize) {}
  AtlasGlyphMetrics(const GlyphAtlas& smaller, int atlasSize)
      : fonts_(smaller.fonts()), atlas_(smaller, atlasSize) {}

  GlyphInfo Glyph(char32_t c, int fontSize, FontStyle style) const override;
  float Ascent(int fontSize) const override { return fonts_.Ascent(fontSize); }
  float LineHeight(int fontSize) const override { return fonts_.LineHeight(fontSize); }
  std::shared_ptr<Texture> atlas() const override { return atlas_.texture(); }
  // The atlas has run out of room: install WithRoom() instead (texts then lay out again).
  bool full() const { return atlas_.full(); }
  // Metrics on an atlas with room: twice the size with every glyph kept, or at the largest
  // size an empty one.
  std::shared_ptr<AtlasGlyphMetrics> WithRoom() const;

 private:
  const FontSet& fonts_;
  mutable GlyphAtlas atlas_;  // filled as texts ask for characters
};

}  // namespace engine
