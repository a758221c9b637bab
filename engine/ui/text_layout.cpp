/*
 * Turns UTF-8 text into placed glyph quads, or just measures it. The text is decoded to code
 * points, Parse removes the tags and gives each remaining character its colour, size and style,
 * BreakLines cuts that list into index ranges, and LayoutText keeps the lines that fit, aligns
 * them and walks a pen along each. The preferred-size functions share the steps up to BreakLines,
 * so measuring and drawing follow the same breaking rules.
 */
#include "engine/ui/text_layout.h"
#include "engine/core/utf8.h"
#include "engine/ui/line_breaks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace engine {
namespace {

struct StyledChar {
  char32_t c;
  Color color;
  int size;
  FontStyle style;
  size_t source;  // index of the character in the decoded text
};

// Wider than IsSpace below: a line break, carriage return or ideographic space gets no quad
// either, but does not hang past a line's end as a space or tab does.
bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x3000;
}

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which non-ASCII bytes become where char is signed.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Parses the tags; with rich text off every character is literal.
std::vector<StyledChar> Parse(const std::u32string& text, const TextSettings& s,
                              std::string* plain = nullptr) {
  std::vector<StyledChar> out;
  // The settings' own colour and size sit at the bottom of the stacks. Closing tags pop only while
  // more than one entry is left, so back() below always has an element.
  std::vector<Color> colors{s.color};
  std::vector<int> sizes{s.fontSize};
  // Counters rather than flags, so that tags nest: after two opening bold tags and one closing tag
  // the text is still bold. The link count only decides whether a closing link tag is recognised.
  int bold = 0, italic = 0, links = 0;
  auto style = [&] {
    bool b = bold > 0 || s.style == FontStyle::Bold || s.style == FontStyle::BoldAndItalic;
    bool i = italic > 0 || s.style == FontStyle::Italic || s.style == FontStyle::BoldAndItalic;
    return b && i ? FontStyle::BoldAndItalic
           : b    ? FontStyle::Bold
           : i    ? FontStyle::Italic
                  : FontStyle::Normal;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (s.richText && c == U'<') {
      size_t close = text.find(U'>', i);
      if (close != std::u32string::npos) {
        std::string tag = EncodeUtf8(text.substr(i + 1, close - i - 1));
        // Keywords are matched in the lowered copy while values are cut from the original tag.
        // Lowering keeps the byte count, so the same offsets fit both.
        std::string lower = Lower(tag);
        bool taken = true;
        if (lower.rfind("color=", 0) == 0) {
          Color parsed;
          // The tag's alpha is multiplied by the settings' alpha, so fading the whole text fades
          // coloured runs too: 0.5 in both gives 0.25.
          if (ParseRichTextColor(Unquote(tag.substr(6)), parsed))
            colors.push_back({parsed.r, parsed.g, parsed.b, parsed.a * s.color.a});
          else
            taken = false;
        } else if (lower == "/color" && colors.size() > 1) {
          colors.pop_back();
        } else if (lower.rfind("size=", 0) == 0) {
          std::string v = Unquote(tag.substr(5));
          int n = 0;
          auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
          // The number must fill the whole value and be positive: 20 is taken, while 20px or 0
          // leaves the tag drawn as written.
          if (ec == std::errc() && p == v.data() + v.size() && n > 0)
            sizes.push_back(n);
          else
            taken = false;
        } else if (lower == "/size" && sizes.size() > 1) {
          sizes.pop_back();
        } else if (lower == "b")
          ++bold;
        else if (lower == "/b" && bold > 0)
          --bold;
        else if (lower == "i")
          ++italic;
        else if (lower == "/i" && italic > 0)
          --italic;
        else if (lower.rfind("a href=", 0) == 0 && lower.size() > 7)
          ++links;
        else if (lower == "/a" && links > 0)
          --links;
        else
          taken = false;
        // A recognised tag is skipped whole. Otherwise only the opening bracket becomes a
        // character and scanning resumes right after it, so a valid tag inside the rejected
        // stretch is still found.
        if (taken) {
          i = close;
          continue;
        }
      }
    }
    // The index i counts tag characters too, so source points into the decoded text with its
    // markup, not into out.
    out.push_back({c, colors.back(), sizes.back(), style(), i});
    if (plain) *plain += EncodeUtf8(std::u32string(1, c));
  }
  return out;
}

struct Line {
  size_t begin = 0, end = 0;  // [begin, end) in the styled characters
  float width = 0;
  int size = 0;
};

float Advance(const StyledChar& c, const GlyphMetrics& m) {
  return m.Glyph(c.c, c.size, c.style).advance;
}

Line MakeLine(const std::vector<StyledChar>& chars, size_t b, size_t e, int baseSize, const GlyphMetrics& m) {
  Line l{b, e, 0, 0};
  for (size_t i = b; i < e; ++i) {
    l.width += Advance(chars[i], m);
    l.size = std::max(l.size, chars[i].size);
  }
  // An empty line has no characters to take a size from; the base size gives it a height.
  if (l.size == 0) l.size = baseSize;
  return l;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

// The characters of one paragraph, for the line-breaking rules.
std::vector<bool> LineStarts(const std::vector<StyledChar>& chars, size_t begin, size_t end) {
  std::u32string text;
  text.reserve(end - begin);
  for (size_t i = begin; i < end; ++i) text.push_back(chars[i].c);
  return LineStartsAllowed(text);
}

std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, float limit, bool wrap, int baseSize,
                             const GlyphMetrics& m) {
  std::vector<Line> lines;
  size_t paragraph = 0;
  auto breakParagraph = [&](size_t end) {
    size_t start = paragraph;
    // A width of zero or less also turns wrapping off, leaving one line per paragraph.
    if (!wrap || limit <= 0) {
      lines.push_back(MakeLine(chars, start, end, baseSize, m));
      return;
    }
    std::vector<bool> allowed;  // asked for when a line first overflows: most texts fit
    float width = 0;
    for (size_t i = start; i < end; ++i) {
      float adv = Advance(chars[i], m);
      // A space never starts a new line by itself, and the first character of a line is accepted
      // however wide it is, so every line makes progress. The small tolerance keeps rounding from
      // wrapping a text that exactly fills the limit.
      if (!IsSpace(chars[i].c) && width + adv > limit + 1e-3f && i > start) {
        if (allowed.empty()) allowed = LineStarts(chars, paragraph, end);
        // The next line starts at the last place the rules allow, or where the line overflows
        // when one unbreakable run is wider than the line.
        size_t next = i;
        while (next > start && !allowed[next - paragraph]) --next;
        // With advances of 10 and a limit of 50, "ab cde" overflows at index 5. If a start is
        // allowed at 3 but not at 4 or 5, next backs up to 3, the line becomes [0, 2) with width
        // 20, and the new line begins with "cd", already 20 wide.
        if (next == start) next = i;
        size_t lineEnd = next;  // the spaces before a break hang past the line's end
        while (lineEnd > start && IsSpace(chars[lineEnd - 1].c)) --lineEnd;
        lines.push_back(MakeLine(chars, start, lineEnd, baseSize, m));
        start = next;
        // Characters between the break and i move to the new line, so their width is summed again
        // before i is added.
        width = MakeLine(chars, start, i, baseSize, m).width;
      }
      width += adv;
    }
    lines.push_back(MakeLine(chars, start, end, baseSize, m));
  };
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i].c == U'\n') {
      // Must run before paragraph moves on, since the lambda reads it by reference. The line break
      // itself belongs to no line.
      breakParagraph(i);
      paragraph = i + 1;
    }
  }
  // The last paragraph has no line break after it. An empty text, or one ending in a line break,
  // therefore still yields a final empty line.
  breakParagraph(chars.size());
  return lines;
}

float LineHeight(const Line& l, const TextSettings& s, const GlyphMetrics& m) {
  return m.LineHeight(l.size) * s.lineSpacing;
}

}  // namespace

// The lead byte gives the number of continuation bytes, each adding six bits: C3 A9 gives 3, then
// 3 * 64 + 41 = 233.
std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = c;
    if (c < 0x80) {
      extra = 0;
    } else if ((c >> 5) == 6) {
      extra = 1, cp = c & 0x1F;
    } else if ((c >> 4) == 14) {
      extra = 2, cp = c & 0x0F;
    } else if ((c >> 3) == 30) {
      extra = 3, cp = c & 0x07;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Checked first so that the loop never reads past the end of a cut-off sequence.
    bool bad = i + extra >= s.size();
    for (int k = 1; k <= extra && !bad; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2)
        bad = true;
      else
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Only the lead byte is skipped, so decoding picks up again at the next byte. A final E2 82
    // thus yields two replacement characters, one for each byte.
    if (bad) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

bool ParseRichTextColor(const std::string& value, Color& out) {
  static const std::map<std::string, Color> named = {{"aqua", {0, 1, 1}},
                                                     {"cyan", {0, 1, 1}},
                                                     {"black", {0, 0, 0}},
                                                     {"blue", {0, 0, 1}},
                                                     {"brown", {0.65f, 0.16f, 0.16f}},
                                                     {"darkblue", {0, 0, 0.63f}},
                                                     {"fuchsia", {1, 0, 1}},
                                                     {"magenta", {1, 0, 1}},
                                                     {"green", {0, 0.5f, 0}},
                                                     {"grey", {0.5f, 0.5f, 0.5f}},
                                                     {"lightblue", {0.68f, 0.85f, 0.9f}},
                                                     {"lime", {0, 1, 0}},
                                                     {"maroon", {0.5f, 0, 0}},
                                                     {"navy", {0, 0, 0.5f}},
                                                     {"olive", {0.5f, 0.5f, 0}},
                                                     {"orange", {1, 0.65f, 0}},
                                                     {"purple", {0.5f, 0, 0.5f}},
                                                     {"red", {1, 0, 0}},
                                                     {"silver", {0.75f, 0.75f, 0.75f}},
                                                     {"teal", {0, 0.5f, 0.5f}},
                                                     {"white", {1, 1, 1}},
                                                     {"yellow", {1, 1, 0}}};
  if (!value.empty() && value[0] == '#') {
    if (value.size() != 7 && value.size() != 9) return false;
    float parts[4] = {1, 1, 1, 1};
    // Seven characters give three passes and leave alpha at 1; nine give a fourth pass for alpha.
    // As an example, 80 in hexadecimal is 128, or about 0.502. On failure out is left untouched.
    for (size_t k = 0; k * 2 + 1 < value.size(); ++k) {
      int v = 0;
      auto [p, ec] = std::from_chars(value.data() + 1 + k * 2, value.data() + 3 + k * 2, v, 16);
      if (ec != std::errc() || p != value.data() + 3 + k * 2) return false;
      parts[k] = v / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
  auto it = named.find(Lower(value));
  if (it == named.end()) return false;
  out = it->second;
  return true;
}

std::string StripRichText(const std::string& utf8) {
  TextSettings s;
  std::string plain;
  Parse(DecodeUtf8(utf8), s, &plain);
  return plain;
}

// The indexes count markup: an "a", a space, a three-character bold tag and a "c" give 0 and 5.
std::vector<size_t> DrawnCharacterIndexes(const std::string& utf8, bool richText) {
  TextSettings s;
  s.richText = richText;
  std::vector<size_t> out;
  for (const StyledChar& c : Parse(DecodeUtf8(utf8), s))
    if (!IsBlank(c.c)) out.push_back(c.source);
  return out;
}

TextLayout LayoutText(const std::string& utf8, const TextSettings& s, const GlyphMetrics& m) {
  TextLayout out;
  auto chars = Parse(DecodeUtf8(utf8), s);
  bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
  auto lines = BreakLines(chars, s.rect.width, wrap, s.fontSize, m);
  out.lineCount = static_cast<int>(lines.size());
  for (auto& l : lines) {
    out.width = std::max(out.width, l.width);
    out.height += LineHeight(l, s, m);
  }
  // Lines that do not fit the rectangle's height are dropped when truncating.
  size_t drawn = lines.size();
  float blockHeight = out.height;
  // Stops at the first line that does not fit, even if a later, smaller one would. The block
  // height then covers only the drawn lines, so alignment centres what is visible, while
  // out.height keeps the full height.
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    float used = 0;
    drawn = 0;
    for (auto& l : lines) {
      float h = LineHeight(l, s, m);
      if (used + h > s.rect.height + 1e-3f) break;
      used += h;
      ++drawn;
    }
    blockHeight = used;
  }
  // Relies on the numeric order of TextAnchor, three columns to a row: value 4 gives column 1 and
  // row 1, centred both ways.
  int column = static_cast<int>(s.alignment) % 3;
  int row = static_cast<int>(s.alignment) / 3;
  float top = s.rect.yMax();
  // Y grows upwards, so top starts at the upper edge and moves down. A block of 40 in a height of
  // 100 starts 30 below that edge when centred.
  if (row == 1) top -= (s.rect.height - blockHeight) / 2;
  if (row == 2) top -= s.rect.height - blockHeight;
  for (size_t li = 0; li < drawn; ++li) {
    const Line& l = lines[li];
    float pen = s.rect.xMin();
    if (column == 1) pen += (s.rect.width - l.width) / 2;
    if (column == 2) pen += s.rect.width - l.width;
    // The largest size on the line sets the baseline, so characters of mixed sizes stand on the
    // same one.
    float baseline = top - m.Ascent(l.size);
    float middle = top - LineHeight(l, s, m) / 2;
    for (size_t i = l.begin; i < l.end; ++i) {
      const StyledChar& c = chars[i];
      GlyphInfo g = m.Glyph(c.c, c.size, c.style);
      if (IsBlank(c.c)) {
        out.places.push_back({pen + g.advance / 2, middle});
      } else {
        TextQuad q;
        q.character = c.c;
        q.min = {pen + g.min.x, baseline + g.min.y};
        q.max = {pen + g.max.x, baseline + g.max.y};
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        q.color = c.color;
        q.line = static_cast<int>(li);
        out.quads.push_back(q);
        out.places.push_back((q.min + q.max) * 0.5f);
      }
      pen += g.advance;
    }
    // The line break or wrapping space that ends the line, up to where the next line begins.
    size_t next = li + 1 < lines.size() ? lines[li + 1].begin : chars.size();
    // These characters lie outside the line's range, yet each needs an entry to keep places in
    // step with the parsed characters. They share the pen's final position.
    for (size_t i = l.end; i < next; ++i) out.places.push_back({pen, middle});
    top -= LineHeight(l, s, m);
  }
  return out;
}

float PreferredTextWidth(const std::string& utf8, const TextSettings& s, const GlyphMetrics& m) {
  auto chars = Parse(DecodeUtf8(utf8), s);
  float w = 0;
  for (auto& l : BreakLines(chars, 0, false, s.fontSize, m)) w = std::max(w, l.width);
  return w;
}

// Wraps at the rectangle's width but ignores its height, so lines that truncation would drop are
// counted too.
float PreferredTextHeight(const std::string& utf8, const TextSettings& s, const GlyphMetrics& m) {
  auto chars = Parse(DecodeUtf8(utf8), s);
  float h = 0;
  for (auto& l :
       BreakLines(chars, s.rect.width, s.horizontalOverflow == HorizontalWrapMode::Wrap, s.fontSize, m))
    h += LineHeight(l, s, m);
  return h;
}

}  // namespace engine
