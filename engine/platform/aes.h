#pragma once
// AES in CBC mode with PKCS#7 padding (OpenSSL). The key is 16, 24 or 32 bytes (AES-128, -192,
// -256); the initialisation vector 16 bytes. Raises std::runtime_error on a bad key or data.
#include <cstdint>
#include <vector>

namespace engine {

struct Aes {
  static std::vector<uint8_t> EncryptCbc(const std::vector<uint8_t>& plain, const std::vector<uint8_t>& key,
                                         const std::vector<uint8_t>& iv);
  static std::vector<uint8_t> DecryptCbc(const std::vector<uint8_t>& cipher, const std::vector<uint8_t>& key,
                                         const std::vector<uint8_t>& iv);
};

}  // namespace engine
