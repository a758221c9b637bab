/*
 * Encrypts and decrypts whole buffers in one call through a shared routine, Run, whose flag picks
 * the direction. The key's length selects the cipher, both lengths are checked before OpenSSL sees
 * the raw pointers, and a failing OpenSSL step raises an exception.
 */
#include "engine/platform/aes.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

const EVP_CIPHER* CipherFor(size_t keySize) {
  switch (keySize) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
  }
  throw std::runtime_error("AES key must be 16, 24 or 32 bytes");
}

std::vector<uint8_t> Run(bool encrypt, const std::vector<uint8_t>& in, const std::vector<uint8_t>& key,
                         const std::vector<uint8_t>& iv) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  // OpenSSL gets a bare pointer and reads 16 bytes from it, however many the vector holds.
  if (iv.size() != 16) throw std::runtime_error("AES initialisation vector must be 16 bytes");
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      &EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    throw std::runtime_error("AES unavailable");
  // Padding adds 1 to 16 bytes on encryption, so one spare block is enough: 5 bytes become 16, and
  // 16 become 32.
  std::vector<uint8_t> out(in.size() + 16);
  int written = 0, last = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    throw std::runtime_error(encrypt ? "AES encryption failed"
                                     : "AES decryption failed: wrong key or damaged data");
  // Update and Final each report what they wrote; cutting to the sum drops the spare room.
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

std::vector<uint8_t> Aes::EncryptCbc(const std::vector<uint8_t>& plain, const std::vector<uint8_t>& key,
                                     const std::vector<uint8_t>& iv) {
  return Run(true, plain, key, iv);
}

std::vector<uint8_t> Aes::DecryptCbc(const std::vector<uint8_t>& cipher, const std::vector<uint8_t>& key,
                                     const std::vector<uint8_t>& iv) {
  return Run(false, cipher, key, iv);
}

}  // namespace engine
