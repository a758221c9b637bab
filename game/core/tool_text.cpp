// The text helpers of Tool, on the UI toolkit's text layout and glyph metrics.
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_metrics.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/core/tool.h"

namespace {

float Advance(const engine::Text& text, char32_t c) {
  return engine::GlyphMetrics::Current().Glyph(c, text.fontSize, text.fontStyle).advance;
}

float Width(const engine::Text& text, const std::u32string& s) {
  float sum = 0;
  for (char32_t c : s) sum += Advance(text, c);
  return sum;
}

// Works on whole code points, so a cut never splits a UTF-8 sequence. The character that would
// pass `width` is left out: with advances of 5 and a width of 12, two characters remain. A sum
// equal to `width` still fits.
std::string Prefix(const engine::Text& text, const std::u32string& s, float width) {
  float sum = 0;
  size_t n = 0;
  for (; n < s.size(); ++n) {
    sum += Advance(text, s[n]);
    if (sum > width) break;
  }
  return engine::EncodeUtf8(s.substr(0, n));
}

}  // namespace

float Tool::GetTextLeng(const engine::Text& text, const std::string& str) {
  return Width(text, engine::DecodeUtf8(str.empty() ? text.text : str));
}

std::string Tool::StripLength(const engine::Text& text, float width) {
  return Prefix(text, engine::DecodeUtf8(text.text), width);
}

std::string Tool::StringEllipsis(const engine::Text& text, float maxWidth, const std::string& suffix) {
  std::u32string s = engine::DecodeUtf8(text.text);
  // The full text is measured first, so the suffix appears only when something was cut.
  if (Width(text, s) <= maxWidth) return text.text;
  float suffixWidth = Width(text, engine::DecodeUtf8(suffix));
  // With a maximum of 100 and a suffix of 12, the prefix may take 88. The suffix itself is never
  // shortened, even when no room is left for a prefix.
  return Prefix(text, s, maxWidth - suffixWidth) + suffix;
}

engine::Vector3 Tool::GetPosAtText(const engine::Canvas&, const engine::Text& text, int charIndex) {
  engine::Vector3 own = text.transform().position();
  // `charIndex` counts characters without the rich text tags, so the bounds are checked against
  // the stripped string.
  std::u32string s = engine::DecodeUtf8(text.supportRichText ? engine::StripRichText(text.text) : text.text);
  if (charIndex <= 0 || charIndex >= static_cast<int>(s.size())) return own;
  // Blanks have a place too (their advance on the line), so a fragment may start or end on one.
  engine::TextLayout layout = text.Layout();
  if (static_cast<size_t>(charIndex) >= layout.places.size()) return own;  // cut off by the rectangle
  engine::Vector2 centre = layout.places[charIndex];
  // Layout places are in the text's local space; the transform turns the centre into a world
  // position.
  return text.transform().TransformPoint({centre.x, centre.y, 0});
}

engine::Vector3 Tool::GetPosAtText(const engine::Canvas& canvas, const engine::Text& text,
                                   const std::string& strFragment) {
  std::u32string s = engine::DecodeUtf8(text.supportRichText ? engine::StripRichText(text.text) : text.text);
  std::u32string fragment = engine::DecodeUtf8(strFragment);
  // Searching for an empty string would succeed at 0, so an empty fragment is treated as not
  // found. Otherwise the first occurrence is used.
  size_t at = fragment.empty() ? std::u32string::npos : s.find(fragment);
  if (at == std::u32string::npos) return text.transform().position();
  engine::Vector3 first = GetPosAtText(canvas, text, static_cast<int>(at));
  // Index of the fragment's last character: "bc" in "abcd" is found at 1 and ends at 1 + 2 - 1 =
  // 2.
  engine::Vector3 last = GetPosAtText(canvas, text, static_cast<int>(at + fragment.size() - 1));
  return (first + last) * 0.5f;
}
