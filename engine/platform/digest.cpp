/*
 * Computes checksums of memory or of a stream. The MD5 variants share one path: NewMd5 starts a
 * context, the data is fed in, and Finish turns the result into text; the context frees itself
 * even when an exception is thrown.
 */
#include "engine/platform/digest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {

uint32_t Digest::Crc32(std::span<const uint8_t> bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GiB a call.
  while (!bytes.empty()) {
    // Pieces of at most 1 GiB fit zlib's 32-bit length, and passing crc back in makes the result
    // the same as for one call.
    auto n = static_cast<uInt>(std::min<size_t>(bytes.size(), 1u << 30));
    crc = crc32(crc, bytes.data(), n);
    bytes = bytes.subspan(n);
  }
  return static_cast<uint32_t>(crc);
}

namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Context NewMd5() {
  Context ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
    throw std::runtime_error("MD5 unavailable");
  return ctx;
}

std::string Finish(EVP_MD_CTX* ctx) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_DigestFinal_ex(ctx, digest, &size);
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < size; ++i) {
    // High half first, so that byte 0xA3 reads "a3".
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

}  // namespace

std::string Digest::Md5Hex(const void* data, size_t size) {
  Context ctx = NewMd5();
  EVP_DigestUpdate(ctx.get(), data, size);
  return Finish(ctx.get());
}

std::string Digest::Md5Hex(std::istream& stream) {
  Context ctx = NewMd5();
  char buffer[4096];
  // A short last read fails the stream but still leaves bytes, hence the gcount test: 5000 bytes
  // arrive as 4096, then 904, then none.
  while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0)
    EVP_DigestUpdate(ctx.get(), buffer, static_cast<size_t>(stream.gcount()));
  return Finish(ctx.get());
}

}  // namespace engine
