#pragma once
// A file stream with two keys (a one-byte `key` and the 16-byte `KEY`), read from the
// settings resource "Settings/EncryptStream" rather than built into the program. Nothing
// constructs it; its EncryptFile copies the file's bytes into itself unchanged.
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

class EncryptStream : public std::fstream {
 public:
  explicit EncryptStream(const std::string& path);

  // Copies the bytes of the file at this stream's path into the stream, 4096 at a time.
  void EncryptFile();

  uint8_t key = 0;
  std::array<uint8_t, 16> KEY{};

 private:
  std::string path_;
};
