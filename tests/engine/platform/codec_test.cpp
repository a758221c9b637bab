/*
 * Checks the Base64 and gzip codecs in both directions and their refusal of malformed input.
 * Decoders report failure through a result that tests false, so each test checks that before
 * reading the data.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/base64.h"
#include "engine/platform/gzip.h"

using engine::Base64;
using engine::Gzip;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  // The lengths cover each padding case: one leftover byte gives two equal signs, two give one,
  // and three give none. The last entry states its length because the string would otherwise end
  // at the zero byte.
  const std::vector<std::pair<std::string, std::string>> vectors = {{"", ""},
                                                                    {"f", "Zg=="},
                                                                    {"fo", "Zm8="},
                                                                    {"foo", "Zm9v"},
                                                                    {"foob", "Zm9vYg=="},
                                                                    {"fooba", "Zm9vYmE="},
                                                                    {"foobar", "Zm9vYmFy"},
                                                                    {std::string("\xff\xfe\x00", 3), "//4A"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
    auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, Bytes(plain));
  }
}

TEST(Base64Test, RefusesTextThatIsNotBase64) {
  // In turn: length not a multiple of four, a character outside the alphabet, a single digit
  // holding too few bits for a byte, a trailing line break, and padding in front.
  for (const char* bad : {"Zg=", "Zg?=", "Z===", "Zm9v\n", "=Zm9"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(GzipTest, RoundTripsAndRefusesTruncatedForeignOrOversizedStreams) {
  std::string text(100000, 'a');
  auto packed = Gzip::Compress(Bytes(text));
  // Stops the test before the indexing below if the output is shorter than a gzip header.
  ASSERT_GE(packed.size(), 10u);
  EXPECT_EQ(packed[0], 0x1f);
  EXPECT_EQ(packed[1], 0x8b);
  // The cap is inclusive: exactly 100000 bytes pass, and one less is refused below.
  auto unpacked = Gzip::Decompress(packed, text.size());
  ASSERT_TRUE(unpacked);
  EXPECT_EQ(*unpacked, Bytes(text));
  EXPECT_FALSE(Gzip::Decompress(packed, text.size() - 1));  // over the cap
  // Cuts into the trailer that closes a gzip stream, after the compressed data itself.
  EXPECT_FALSE(Gzip::Decompress(std::span(packed).first(packed.size() - 4), text.size()));
  EXPECT_FALSE(Gzip::Decompress(Bytes("not gzip at all"), 1000));
  auto trailing = packed;
  trailing.push_back(0);
  EXPECT_FALSE(Gzip::Decompress(trailing, text.size()));
  EXPECT_TRUE(Gzip::Decompress(Gzip::Compress({}), 0));
}

}  // namespace
