/*
 * Packs a buffer into one gzip stream in a single zlib pass, and unpacks such a stream chunk by
 * chunk under the caller's size limit.
 */
#include "engine/platform/gzip.h"

#include <zlib.h>

namespace engine {

namespace {
constexpr int kGzipWindow = 15 + 16;  // 15-bit window, gzip header and trailer
}

std::vector<uint8_t> Gzip::Compress(std::span<const uint8_t> data) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives room for the worst case, so the one Z_FINISH call below can end the stream;
  // resize then trims to total_out.
  std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::optional<std::vector<uint8_t>> Gzip::Decompress(std::span<const uint8_t> data, size_t maxOutput) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  std::vector<uint8_t> out;
  uint8_t chunk[16384];
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) break;
    size_t produced = sizeof chunk - stream.avail_out;
    // Checked before the copy, so out never exceeds maxOutput: with a limit of 20000, a full first
    // chunk (16384) is kept and a second one makes 32768 and is refused.
    if (out.size() + produced > maxOutput) {
      result = Z_MEM_ERROR;
      break;
    }
    out.insert(out.end(), chunk, chunk + produced);
    if (result == Z_OK && produced == 0 && stream.avail_in == 0) result = Z_BUF_ERROR;  // truncated
  }
  // Bytes left after the stream's end fail too, even a second gzip member.
  bool complete = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!complete) return std::nullopt;
  return out;
}

}  // namespace engine
