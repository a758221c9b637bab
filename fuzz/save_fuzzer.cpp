// The save decoder on any bytes. The input is the record without its CRC-32, which is added
// here, so that the fuzzer reaches the fields; the bytes as they come are decoded too. A record
// that decodes encodes to bytes that decode and encode to themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/platform/digest.h"
#include "game/core/player_data_codec.h"

namespace {

void CheckRecord(std::span<const uint8_t> bytes) {
  std::optional<PlayerData> record = DecodePlayerData(bytes);
  if (!record) return;
  const std::vector<uint8_t> once = EncodePlayerData(*record);
  std::optional<PlayerData> again = DecodePlayerData(once);
  if (!again || EncodePlayerData(*again) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> body(data, size);
  CheckRecord(body);
  std::vector<uint8_t> sealed(body.begin(), body.end());
  const uint32_t crc = engine::Digest::Crc32(body);
  for (int i = 0; i < 4; ++i) sealed.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  CheckRecord(sealed);
  return 0;
}
