#pragma once
// Laying out a text in a rectangle: rich-text tags, line breaks, wrapping, alignment.
//
// Rich-text tags: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color>,
// <b>...</b>, <i>...</i>, <size=N>...</size>, and link markup <a href=ADDRESS>...</a> (drawn
// as plain text; a text component that knows links reads the address). Tags are not drawn. Anything that is
// not a well-formed tag is drawn as written. Spaces, tabs and line breaks take room but get no quad.
#include <string>
#include <vector>

#include "engine/core/text_anchor.h"
#include "engine/ui/glyph_metrics.h"
#include "engine/ui/rect.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextSettings {
  int fontSize = 14;
  FontStyle style = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  Color color = Color::White();
  Rect rect;  // where the text goes, in local space
  bool operator==(const TextSettings&) const = default;
};

struct TextQuad {
  char32_t character = 0;
  Vector2 min{0, 0}, max{0, 0};
  Vector2 uvMin{0, 0}, uvMax{0, 0};
  Color color;
  int line = 0;
};

struct TextLayout {
  std::vector<TextQuad> quads;  // drawn characters, in text order
  // The centre of every character's place, in text order, blanks included: a drawn character's
  // quad, a space's advance on its line, a line break (or the space a line wrapped at) at the
  // end of its line; vertically a blank sits in the middle of its line. Characters of lines cut
  // off by the rectangle have none, so this may be shorter than the text.
  std::vector<Vector2> places;
  int lineCount = 0;  // lines after wrapping (drawn or not)
  float width = 0;    // of the widest line
  float height = 0;   // of all lines
};

TextLayout LayoutText(const std::string& utf8, const TextSettings& settings, const GlyphMetrics& metrics);
// Width of the widest line without wrapping, and height of the text wrapped to the
// settings' rectangle width.
float PreferredTextWidth(const std::string& utf8, const TextSettings& settings, const GlyphMetrics& metrics);
float PreferredTextHeight(const std::string& utf8, const TextSettings& settings, const GlyphMetrics& metrics);

// For each character that gets a quad, in quad order, its index in the decoded text (code
// points, not bytes); the quads of lines cut off by truncation are among them.
std::vector<size_t> DrawnCharacterIndexes(const std::string& utf8, bool richText);
// The text without its rich-text tags.
std::string StripRichText(const std::string& utf8);
// Parses "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is neither.
bool ParseRichTextColor(const std::string& value, Color& out);

std::u32string DecodeUtf8(const std::string& utf8);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace engine
