#pragma once
// Text through SDL2_ttf with a chain of fallback fonts, so that every interface language
// draws: each character takes the first font of the chain that has it (Latin, Cyrillic and
// Vietnamese from Noto Sans, Chinese, Japanese and Korean from Noto Sans CJK, Thai from Noto
// Sans Thai or the TLWG fonts). A line is cut into runs of one font each; each run is shaped
// by SDL2_ttf (HarfBuzz) and the runs share one baseline.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class MappedFile;

struct FontFile {
  std::string path;
  int faceIndex = 0;  // face inside a collection (.ttc)
};

// One character's coverage, ready for an atlas: `alpha` is width x height, top row first;
// (left, top) is the bitmap's top-left corner relative to the pen on the baseline (y up).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
  float left = 0;
  float top = 0;
  float advance = 0;
};

class FontSet {
 public:
  // Style bits, as the fonts synthesise them.
  static constexpr int kBold = 1;
  static constexpr int kItalic = 2;

  // The fallback chain of the Debian font packages, in order; files that are not installed
  // are left out.
  static std::vector<FontFile> DefaultChain();

  explicit FontSet(std::vector<FontFile> chain = DefaultChain());
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Whether a font of the chain opened.
  bool ok() const { return !files_.empty(); }
  const std::vector<FontFile>& files() const { return files_; }

  // The chain index of the font that draws a character, or -1 when none has it.
  int FontFor(char32_t codepoint) const;
  // Horizontal advance of one character in pixels at a pixel size (0 when no font has it).
  float Advance(char32_t codepoint, int pixelSize, int style = 0) const;
  // One character drawn by itself (empty bitmap for blanks and characters no font has).
  GlyphBitmap RenderGlyph(char32_t codepoint, int pixelSize, int style = 0) const;
  // Distance between baselines, and from the top of a line to its baseline, in pixels.
  float LineHeight(int pixelSize) const;
  float Ascent(int pixelSize) const;
  // Size of one line of text in pixels.
  Vector2 MeasureLine(const std::string& utf8, int pixelSize) const;
  // One line drawn in white, its coverage in alpha (top row first); colour it when drawing.
  // Width 0 for an empty line.
  std::shared_ptr<Texture> RenderLine(const std::string& utf8, int pixelSize) const;

  // The characters of a UTF-8 text (invalid bytes read as U+FFFD).
  static std::vector<char32_t> Decode(const std::string& utf8);
  static std::string Encode(const std::vector<char32_t>& codepoints);

 private:
  struct Run {
    int font;
    std::string text;
  };
  TTF_Font* Font(int index, int pixelSize, int style = 0) const;
  // False for a character that takes no room in the plain style (a combining mark).
  bool TakesRoom(int index, char32_t c, int pixelSize, int style) const;
  std::vector<Run> Runs(const std::string& utf8) const;

  TTF_Font* OpenProbe(size_t index) const;
  TTF_Font* OpenFace(size_t index, int pixelSize) const;
  // The face that answers coverage queries for a file of the chain, opened on first use; null
  // when it cannot open.
  TTF_Font* Probe(size_t index) const;

  std::vector<FontFile> files_;                             // from the first that opens on
  mutable std::vector<std::unique_ptr<MappedFile>> bytes_;  // each file's bytes, mapped on first use
  // One face per file, for coverage queries: none until first asked, null when it cannot open.
  mutable std::vector<std::optional<TTF_Font*>> probes_;
  mutable std::map<std::tuple<int, int, int>, TTF_Font*> sized_;  // (file, size, style)
  bool ownsTtf_ = false;
};

}  // namespace engine
