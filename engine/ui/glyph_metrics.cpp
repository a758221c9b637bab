#include "engine/ui/glyph_metrics.h"

namespace engine {
namespace {

std::shared_ptr<const GlyphMetrics>& Slot() {
  static std::shared_ptr<const GlyphMetrics> slot = std::make_shared<FixedGlyphMetrics>();
  return slot;
}

}  // namespace

GlyphInfo FixedGlyphMetrics::Glyph(char32_t, int fontSize, FontStyle) const {
  float s = static_cast<float>(fontSize);
  GlyphInfo g;
  g.advance = s * 0.5f;
  g.min = {0, -0.25f * s};
  g.max = {s * 0.5f, s};
  return g;
}

const GlyphMetrics& GlyphMetrics::Current() {
  return *Slot();
}
std::shared_ptr<const GlyphMetrics> GlyphMetrics::CurrentShared() {
  return Slot();
}

void GlyphMetrics::Set(std::shared_ptr<const GlyphMetrics> metrics) {
  Slot() = metrics ? std::move(metrics) : std::make_shared<FixedGlyphMetrics>();
}

}  // namespace engine
