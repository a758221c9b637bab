#include "engine/render/sdl/font_set.h"

#include "engine/ui/text_layout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/mapped_file.h"

namespace engine {
namespace {

// Marks that sit on the character before them keep that character's font, so that a base
// letter and its accents or Thai vowel signs are shaped together.
bool Combining(char32_t c) {
  // Besides accents and Thai signs this takes in the zero width joiner (U+200D) and the variation
  // selectors (U+FE00 to U+FE0F), which must stay in the same run as the character they modify.
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
         (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

}  // namespace

// Order matters, since the first file that covers a character wins. The error_code overload makes
// an unreadable path count as absent instead of throwing, and the result may be empty.
std::vector<FontFile> FontSet::DefaultChain() {
  const std::vector<FontFile> candidates = {
      {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},  // the Simplified Chinese face
      {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", 0},
      {"/usr/share/fonts/truetype/tlwg/Loma.ttf", 0},
      {"/usr/share/fonts/truetype/tlwg/Garuda.ttf", 0},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
  };
  std::vector<FontFile> out;
  std::error_code ec;
  for (auto& f : candidates)
    if (std::filesystem::is_regular_file(f.path, ec)) out.push_back(f);
  return out;
}

FontSet::FontSet(std::vector<FontFile> chain) {
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Log::Error(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
      return;
    }
    ownsTtf_ = true;
  }
  // The first font that opens draws most texts and gives every line its height; the fallbacks
  // behind it open when a character first needs one (the CJK collection alone takes
  // milliseconds and megabytes to open).
  for (auto& f : chain) {
    const bool first = files_.empty();
    files_.push_back(f);
    bytes_.emplace_back();
    std::optional<TTF_Font*> probe;  // a fallback's face opens when first asked
    if (first) {
      probe = OpenProbe(files_.size() - 1);
      if (!*probe) {
        files_.pop_back();
        bytes_.pop_back();
        continue;
      }
    }
    probes_.push_back(probe);
  }
  if (files_.empty()) Log::Error("text: no font of the fallback chain could be opened");
}

TTF_Font* FontSet::OpenProbe(size_t index) const {
  TTF_Font* font = OpenFace(index, 32);
  if (!font) Log::Warning("text: cannot open font " + files_[index].path + ": " + TTF_GetError());
  return font;
}

// Every size and style of a file reads it from one mapping of its bytes: from the file itself
// each face would seek and read it in small pieces, thousands of system calls before the
// first picture.
TTF_Font* FontSet::OpenFace(size_t index, int pixelSize) const {
  const FontFile& f = files_[index];
  if (!bytes_[index]) bytes_[index] = std::make_unique<MappedFile>(f.path);
  const MappedFile& bytes = *bytes_[index];
  if (!bytes.ok() || bytes.size() > static_cast<size_t>(INT_MAX))
    return TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.faceIndex);
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return in ? TTF_OpenFontIndexRW(in, 1, pixelSize, f.faceIndex) : nullptr;
}

TTF_Font* FontSet::Probe(size_t index) const {
  std::optional<TTF_Font*>& probe = probes_[index];
  if (!probe) probe = OpenProbe(index);
  return *probe;
}

FontSet::~FontSet() {
  for (auto& [key, font] : sized_) TTF_CloseFont(font);
  for (const std::optional<TTF_Font*>& probe : probes_)
    if (probe && *probe) TTF_CloseFont(*probe);
  if (ownsTtf_) TTF_Quit();
}

TTF_Font* FontSet::Font(int index, int pixelSize, int style) const {
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto key = std::make_tuple(index, pixelSize, style);
  if (auto it = sized_.find(key); it != sized_.end()) return it->second;
  TTF_Font* font = OpenFace(static_cast<size_t>(index), pixelSize);
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontStyle(font,
                     ((style & kBold) ? TTF_STYLE_BOLD : 0) | ((style & kItalic) ? TTF_STYLE_ITALIC : 0));
  }
  sized_[key] = font;
  return font;
}

int FontSet::FontFor(char32_t c) const {
  for (size_t i = 0; i < files_.size(); ++i)
    if (TTF_Font* probe = Probe(i); probe && TTF_GlyphIsProvided32(probe, c)) return static_cast<int>(i);
  return -1;
}

float FontSet::Advance(char32_t c, int pixelSize, int style) const {
  int index = FontFor(c);
  if (index < 0) return 0;
  int minx, maxx, miny, maxy, advance = 0;
  TTF_Font* font = Font(index, pixelSize, style);
  if (!font || TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
  return TakesRoom(index, c, pixelSize, style) ? static_cast<float>(advance) : 0;
}

// Synthesised bold widens every advance, also that of a mark that sits on the character before
// it (Thai vowels and tone marks): such a mark keeps the plain style's zero advance, or bold
// Thai words fall apart round their marks.
bool FontSet::TakesRoom(int index, char32_t c, int pixelSize, int style) const {
  if (!(style & kBold)) return true;
  int minx, maxx, miny, maxy, advance = 0;
  // The comparison face has no style at all, so bold italic is also checked against the plain
  // advance. If that face or its metrics are unavailable, the character keeps its styled advance.
  TTF_Font* plain = Font(index, pixelSize, 0);
  return !plain || TTF_GlyphMetrics32(plain, c, &minx, &maxx, &miny, &maxy, &advance) != 0 || advance != 0;
}

GlyphBitmap FontSet::RenderGlyph(char32_t c, int pixelSize, int style) const {
  GlyphBitmap out;
  int index = FontFor(c);
  if (index < 0) return out;
  TTF_Font* font = Font(index, pixelSize, style);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (!font || TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return out;
  out.advance = TakesRoom(index, c, pixelSize, style) ? static_cast<float>(advance) : 0;
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
  // From here on a failure returns an empty bitmap that still carries the advance, so the text
  // keeps its spacing.
  if (!s) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!rgba) return out;
  // The surface holds the glyph on a line: its top row is the font's ascent above the
  // baseline and its pen starts where the glyph's left bearing stops reaching left.
  SDL_LockSurface(rgba);
  auto alphaAt = [&](int x, int y) {
    return static_cast<const uint8_t*>(rgba->pixels)[static_cast<size_t>(y) * rgba->pitch + x * 4 + 3];
  };
  // The ink box starts inside out, so a blank glyph leaves x1 at -1 and gets no bitmap. The bounds
  // are inclusive: ink in columns 3 to 7 gives a width of 5.
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 >= 0) {
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        out.alpha[static_cast<size_t>(y) * out.width + x] = alphaAt(x0 + x, y0 + y);
    // A negative left bearing shifts the pen right within the surface. With minx -3 the pen is at
    // column 3, so ink from column 0 gives left -3; with minx 2 the pen is at column 0 and ink
    // from column 2 gives left 2.
    const int penX = std::max(0, -minx);
    out.left = static_cast<float>(x0 - penX);
    // Surface rows count down while top counts up from the baseline: ascent 30 with first ink in
    // row 8 gives 22.
    out.top = static_cast<float>(TTF_FontAscent(font) - y0);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

float FontSet::LineHeight(int pixelSize) const {
  if (files_.empty()) return static_cast<float>(pixelSize);
  TTF_Font* font = Font(0, pixelSize);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

float FontSet::Ascent(int pixelSize) const {
  if (files_.empty()) return static_cast<float>(pixelSize);
  TTF_Font* font = Font(0, pixelSize);
  return font ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(pixelSize);
}

// With Latin and Chinese in different fonts, "A 中" gives two runs, "A " and "中". A text that opens
// with a character no font has starts a run on font 0, so callers return early when the chain is
// empty.
std::vector<FontSet::Run> FontSet::Runs(const std::string& utf8) const {
  std::vector<Run> runs;
  for (char32_t c : Decode(utf8)) {
    int font = FontFor(c);
    // Marks, blanks and characters no font has stay in the current run.
    bool follows = !runs.empty() && (Combining(c) || c == U' ' || font < 0 || font == runs.back().font);
    if (!follows) runs.push_back({std::max(font, 0), ""});
    runs.back().text += Encode({c});
  }
  return runs;
}

Vector2 FontSet::MeasureLine(const std::string& utf8, int pixelSize) const {
  if (files_.empty()) return {0, 0};
  float width = 0;
  for (auto& run : Runs(utf8)) {
    int w = 0, h = 0;
    // A run whose font cannot be opened or measured adds no width, just as RenderLine leaves out a
    // run it cannot draw.
    if (TTF_Font* font = Font(run.font, pixelSize); font && TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0)
      width += static_cast<float>(w);
  }
  return {width, LineHeight(pixelSize)};
}

std::shared_ptr<Texture> FontSet::RenderLine(const std::string& utf8, int pixelSize) const {
  auto texture = std::make_shared<Texture>();
  texture->name = utf8;
  if (files_.empty() || utf8.empty()) return texture;
  struct Piece {
    SDL_Surface* surface;
    int top;
  };
  // The final width and height are known only once every run is drawn, so the surfaces are held
  // here and freed after copying.
  std::vector<Piece> pieces;
  int width = 0, height = static_cast<int>(LineHeight(pixelSize));
  const int ascent = static_cast<int>(Ascent(pixelSize));
  for (auto& run : Runs(utf8)) {
    TTF_Font* font = Font(run.font, pixelSize);
    if (!font) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) continue;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(s);
    if (!rgba) continue;
    // If the line's ascent is 34 and the run's font has 28, the run starts 6 rows down; a font
    // with 37 gives -3, and its top 3 rows are dropped in the copy below.
    int top = ascent - TTF_FontAscent(font);  // put the run's baseline on the line's
    pieces.push_back({rgba, top});
    width += rgba->w;
    // A fallback font can reach below the first font's line, so the texture may be taller than
    // LineHeight().
    height = std::max(height, top + rgba->h);
  }
  texture->width = width;
  texture->height = height;
  texture->rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  for (int i = 0, x = 0; i < static_cast<int>(pieces.size()); ++i) {
    SDL_Surface* s = pieces[i].surface;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      int ty = y + pieces[i].top;
      if (ty < 0 || ty >= height) continue;
      // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
      const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
      for (int px = 0; px < s->w; ++px) {
        uint8_t* out = &texture->rgba[(static_cast<size_t>(ty) * width + x + px) * 4];
        const uint8_t* in = row + px * 4;
        out[0] = 255;
        out[1] = 255;
        out[2] = 255;
        out[3] = std::max(out[3], in[3]);
      }
    }
    SDL_UnlockSurface(s);
    x += s->w;
    SDL_FreeSurface(s);
  }
  return texture;
}

std::vector<char32_t> FontSet::Decode(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length; 0 marks a stray continuation byte or an impossible
    // lead. Both that and a sequence cut off by the end of the text consume one byte.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask drops the length bits of the lead byte: C3 A9 gives 3, then 3 * 64 + 0x29 = U+00E9.
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    bool valid = true;
    for (int k = 1; k < len; ++k) {
      auto cont = static_cast<unsigned char>(s[i + k]);
      if ((cont & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (cont & 0x3F);
    }
    out.push_back(valid ? c : 0xFFFD);
    // After a bad continuation only the lead byte is skipped, so a valid character right behind it
    // is still read.
    i += valid ? len : 1;
  }
  return out;
}

std::string FontSet::Encode(const std::vector<char32_t>& codepoints) {
  return EncodeUtf8(std::u32string(codepoints.begin(), codepoints.end()));
}

}  // namespace engine
