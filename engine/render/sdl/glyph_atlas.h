#pragma once
// Characters of the font chain packed into one texture, rasterised on first use, row by row
// ("shelves" as high as their tallest glyph). Texture coordinates have v = 0 at the bottom.
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/math/types.h"
#include "engine/render/sdl/font_set.h"
#include "engine/render/sprite.h"

namespace engine {

class GlyphAtlas {
 public:
  struct Entry {
    float advance = 0;
    Vector2 min{0, 0};  // the glyph's quad relative to the pen on the baseline, y up
    Vector2 max{0, 0};
    Vector2 uvMin{0, 0};  // bottom left
    Vector2 uvMax{0, 0};  // top right
  };

  explicit GlyphAtlas(const FontSet& fonts, int size = 512);
  // An atlas of `size` holding every glyph `smaller` has placed, at the same pixels (the
  // texture coordinates change with the size).
  GlyphAtlas(const GlyphAtlas& smaller, int size);

  // A character at a pixel size and style (FontSet::kBold, kItalic). When the texture has no
  // room left, the glyph still advances but draws nothing, and full() turns true.
  const Entry& Get(char32_t c, int pixelSize, int style = 0);
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  bool full() const { return full_; }
  const FontSet& fonts() const { return fonts_; }
  int size() const { return texture_->width; }
  size_t glyphCount() const { return entries_.size(); }

 private:
  using Key = std::tuple<char32_t, int, int>;
  void Clear(int size);
  bool Place(int w, int h, int& x, int& y);

  const FontSet& fonts_;
  std::shared_ptr<Texture> texture_;
  std::map<Key, Entry> entries_;
  std::set<Key> unplaced_;  // glyphs that found no room: a bigger atlas draws them
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace engine
