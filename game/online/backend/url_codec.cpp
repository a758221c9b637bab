/*
 * Converts text to and from escaped query values one byte at a time, so a multi-byte UTF-8
 * character becomes several escapes. A literal "+" is itself escaped, which keeps it distinct from
 * a space when read back.
 */
#include "game/online/backend/url_codec.h"

#include <cstring>

namespace QuarnelFW {

namespace {

bool Escaped(unsigned char c) {
  // The range test must come first: strchr would also find a zero byte, at the list's terminator.
  return c < 32 || c > 126 || std::strchr("&;:<>=?'/\\!#%+$,{}|^[]@\"`", c) != nullptr;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string UrlEscape(const std::string& text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  // Unsigned bytes keep c >> 4 within 0 to 15 for the digit table: byte 0xC3 gives "%c3".
  for (unsigned char c : text) {
    if (c == ' ') {
      out += '+';
    } else if (Escaped(c)) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string UrlUnescape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // "%2B" gives 2 * 16 + 11 = 43, a "+"; a "%4" cut off at the end stays as it is.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace QuarnelFW
