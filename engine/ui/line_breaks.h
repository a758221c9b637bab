#pragma once
// Where a paragraph may be broken into lines, by the Unicode line-breaking rules with the
// dictionary word boundaries of scripts written without spaces (Thai, Lao, Khmer, Burmese)
// and the CJK rules on the characters that may not start or end a line ("。", "！", small kana,
// opening brackets...). Spaces stay at the end of the line they follow.
#include <string_view>
#include <vector>

namespace engine {

// For each position 0..text.size(), whether a line may start there: [0] is false, [size()]
// true. The text is one paragraph (no line breaks).
std::vector<bool> LineStartsAllowed(std::u32string_view text);

}  // namespace engine
