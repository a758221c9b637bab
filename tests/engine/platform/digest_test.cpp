/*
 * Compares the checksum functions with known reference values rather than with each other.
 */
#include "engine/platform/digest.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(DigestTest, Crc32IsTheZipAndPngChecksum) {
  EXPECT_EQ(engine::Digest::Crc32(Bytes("")), 0u);
  // These nine digits are the customary check input for CRC algorithms.
  EXPECT_EQ(engine::Digest::Crc32(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(engine::Digest::Crc32(Bytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
}

TEST(DigestTest, Md5IsLowerCaseHex) {
  EXPECT_EQ(engine::Digest::Md5Hex(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
