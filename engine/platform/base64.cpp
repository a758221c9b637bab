/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, checking the text
 * strictly first because the block decoder itself is more lenient.
 */
#include "engine/platform/base64.h"

#include <openssl/evp.h>

namespace engine {

std::string Base64::Encode(const void* data, size_t size) {
  // Each started group of 3 bytes takes 4 characters, so 5 bytes need 8. The zero that OpenSSL
  // adds after them lands on the string's own terminator.
  std::string out(4 * ((size + 2) / 3), '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                static_cast<const unsigned char*>(data), static_cast<int>(size));
  out.resize(static_cast<size_t>(written));
  return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two "=" count as padding: "TQ==" decodes to 3 bytes, of which 2 are dropped. An "="
  // anywhere else fails the alphabet check below.
  size_t padding = 0;
  while (padding < text.size() && padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
  for (size_t i = 0; i + padding < text.size(); ++i) {
    char c = text[i];
    bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    if (!ok) return std::nullopt;
  }
  std::vector<uint8_t> out(3 * (text.size() / 4));
  if (text.empty()) return out;
  int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  out.resize(static_cast<size_t>(written) - padding);  // the block decoder counts padding as zero bytes
  return out;
}

}  // namespace engine
