/*
 * Get answers from a cache keyed by character, pixel size and style; on a miss it rasterises the
 * glyph, has Place reserve a spot, copies the coverage in and stores the quad with its texture
 * coordinates. Space is handed out left to right, top to bottom, and is not reclaimed. The second
 * constructor continues a smaller atlas: it takes over pixels and shelf position, so packing goes
 * on where that one stopped.
 */
#include "engine/render/sdl/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPadding = 2;  // keeps neighbours apart when the texture is sampled smaller

}  // namespace

GlyphAtlas::GlyphAtlas(const FontSet& fonts, int size)
    : fonts_(fonts), texture_(std::make_shared<Texture>()) {
  Clear(size);
}

GlyphAtlas::GlyphAtlas(const GlyphAtlas& smaller, int size)
    : fonts_(smaller.fonts_),
      texture_(std::make_shared<Texture>()),
      shelfX_(smaller.shelfX_),
      shelfY_(smaller.shelfY_),
      shelfHeight_(smaller.shelfHeight_) {
  Clear(size);
  const int old = smaller.size();
  for (int row = 0; row < std::min(old, size); ++row)
    std::copy_n(&smaller.texture_->rgba[static_cast<size_t>(row) * old], std::min(old, size),
                &texture_->rgba[static_cast<size_t>(row) * size]);
  // u = x / size and v = 1 - y / size for the same pixel x, y (y from the top).
  const float scale = static_cast<float>(old) / static_cast<float>(size);
  for (const auto& [key, e] : smaller.entries_) {
    // Left out so that the next Get misses, rasterises the glyph again and tries for room in this
    // atlas.
    if (smaller.unplaced_.contains(key)) continue;
    Entry& moved = entries_[key] = e;
    // From 512 to 1024 the scale is 0.5: pixel row 128 had v = 0.75 and gets 1 - 0.25 * 0.5 =
    // 0.875, which is 1 - 128 / 1024.
    moved.uvMin = {e.uvMin.x * scale, 1 - (1 - e.uvMin.y) * scale};
    moved.uvMax = {e.uvMax.x * scale, 1 - (1 - e.uvMax.y) * scale};
  }
}

void GlyphAtlas::Clear(int size) {
  texture_->width = texture_->height = size;
  texture_->name = "glyphs";
  texture_->mipmaps = false;  // grows a glyph at a time; glyphs are drawn near their own size
  // Coverage only, drawn as white with it as alpha: glyphs take the vertex colour.
  texture_->channels = 1;
  texture_->rgba.assign(static_cast<size_t>(size) * size, 0);
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  const int size = texture_->width;
  if (w + kPadding > size || h + kPadding > size) return false;
  if (shelfX_ + w + kPadding > size) {  // next shelf
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPadding > size) return false;
  // Padding goes left of and above each glyph: on an empty atlas a 10 x 12 glyph lands at (2, 2),
  // the next on that shelf at x = 14, and a following shelf starts at 14 or lower.
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + kPadding);
  return true;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(char32_t c, int pixelSize, int style) {
  auto key = std::make_tuple(c, pixelSize, style);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  GlyphBitmap bitmap = fonts_.RenderGlyph(c, pixelSize, style);
  Entry e;
  e.advance = bitmap.advance;
  int x = 0, y = 0;
  // A glyph without width (a space, say) takes neither branch: it is cached with its advance and
  // an empty quad, and full_ stays as it was.
  if (bitmap.width > 0 && bitmap.height > 0 && Place(bitmap.width, bitmap.height, x, y)) {
    const int size = texture_->width;
    for (int row = 0; row < bitmap.height; ++row)
      for (int col = 0; col < bitmap.width; ++col)
        texture_->rgba[static_cast<size_t>(y + row) * size + x + col] =
            bitmap.alpha[static_cast<size_t>(row) * bitmap.width + col];
    texture_->MarkRowsChanged(y, y + bitmap.height);
    e.min = {bitmap.left, bitmap.top - static_cast<float>(bitmap.height)};
    e.max = {bitmap.left + static_cast<float>(bitmap.width), bitmap.top};
    const float s = static_cast<float>(size);
    e.uvMin = {x / s, 1 - (y + bitmap.height) / s};
    e.uvMax = {(x + bitmap.width) / s, 1 - y / s};
  } else if (bitmap.width > 0) {
    full_ = true;
    unplaced_.insert(key);
  }
  // Glyphs that found no room are cached too, so they are not rasterised on every call. Map nodes
  // do not move, so references returned earlier survive this insertion.
  return entries_[key] = e;
}

}  // namespace engine
