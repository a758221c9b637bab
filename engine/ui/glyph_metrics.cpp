/*
 * Holds the metrics in use and computes the fixed ones.
 */
#include "engine/ui/glyph_metrics.h"

namespace engine {
namespace {

BackendSlot<std::shared_ptr<const GlyphMetrics>>& Slot() {
  static BackendSlot<std::shared_ptr<const GlyphMetrics>> slot(std::make_shared<FixedGlyphMetrics>());
  return slot;
}

}  // namespace

// At size 20: advance 10, quad from (0, -5) to (10, 20), 25 high like the line.
GlyphInfo FixedGlyphMetrics::Glyph(char32_t, int fontSize, FontStyle) const {
  float s = static_cast<float>(fontSize);
  GlyphInfo g;
  g.advance = s * 0.5f;
  g.min = {0, -0.25f * s};
  g.max = {s * 0.5f, s};
  return g;
}

// The reference lasts while these metrics stay installed; CurrentShared shares their ownership.
const GlyphMetrics& GlyphMetrics::Current() {
  return *Slot().current();
}
std::shared_ptr<const GlyphMetrics> GlyphMetrics::CurrentShared() {
  return Slot().current();
}

Installation GlyphMetrics::Install(std::shared_ptr<const GlyphMetrics> metrics) {
  return Slot().Install(std::move(metrics));
}

}  // namespace engine
