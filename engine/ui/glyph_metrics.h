#pragma once
// Glyph measurements for laying out text. Headless builds use FixedGlyphMetrics, whose every
// character has the same advance, so that text sizes in tests are exact; the desktop build
// installs real fonts behind the same interface (with their glyph atlas as the texture).
#include <memory>

#include "engine/core/installation.h"
#include "engine/math/types.h"

namespace engine {

struct Texture;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct GlyphInfo {
  float advance = 0;  // pen movement to the next character
  // The glyph's quad relative to the pen on the baseline.
  Vector2 min{0, 0};
  Vector2 max{0, 0};
  // Its place in the atlas texture.
  Vector2 uvMin{0, 0};
  Vector2 uvMax{0, 0};
};

class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual GlyphInfo Glyph(char32_t c, int fontSize, FontStyle style) const = 0;
  // Distance from the top of a line to its baseline, and from one baseline to the next.
  virtual float Ascent(int fontSize) const = 0;
  virtual float LineHeight(int fontSize) const = 0;
  // The texture glyph uvs refer to; null when glyphs are untextured.
  virtual std::shared_ptr<Texture> atlas() const { return nullptr; }

  // The metrics texts use (FixedGlyphMetrics until a front end installs others).
  static const GlyphMetrics& Current();
  static std::shared_ptr<const GlyphMetrics> CurrentShared();
  // Texts use `metrics` while the returned handle lives.
  static Installation Install(std::shared_ptr<const GlyphMetrics> metrics);
};

// Every character advances fontSize * 0.5; a line is fontSize * 1.25 high with the baseline
// fontSize below its top; each glyph's quad fills its cell (from 0.25 * fontSize below the
// baseline to fontSize above it).
class FixedGlyphMetrics : public GlyphMetrics {
 public:
  GlyphInfo Glyph(char32_t c, int fontSize, FontStyle style) const override;
  float Ascent(int fontSize) const override { return static_cast<float>(fontSize); }
  float LineHeight(int fontSize) const override { return fontSize * 1.25f; }
};

}  // namespace engine
