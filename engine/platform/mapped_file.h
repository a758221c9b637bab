#pragma once
// A file's bytes mapped read-only into memory: the system reads the pages that are touched,
// when they are touched, and keeps one copy however many readers look at them. For big files
// read in pieces, such as fonts, whose readers would otherwise seek and read again and again.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class MappedFile {
 public:
  // Maps the whole file; ok() is false when it cannot be opened or mapped (an empty file maps
  // to no bytes and is ok).
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  bool ok() const { return ok_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  bool ok_ = false;
};

}  // namespace engine
