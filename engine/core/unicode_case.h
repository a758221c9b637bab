#pragma once
// Lower-casing by the Unicode character database's simple (one to one) mappings, independent
// of the C library's locale: "ÄD Net" gives "äd net", "ΣΟΦΙΑ" gives "σοφια".
#include <string>
#include <string_view>

namespace engine {

char32_t ToLower(char32_t c);
// Bytes that are not well-formed UTF-8 are kept unchanged.
std::string ToLowerUtf8(std::string_view text);

}  // namespace engine
