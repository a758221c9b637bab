/*
 * Maps a regular file in the constructor and unmaps it in the destructor, so pointers taken from
 * data() die with the object.
 */
#include "engine/platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    size_ = static_cast<size_t>(info.st_size);
    // mmap rejects a zero length, so an empty file succeeds here with data_ still null.
    if (size_ == 0) {
      ok_ = true;
    } else if (void* p = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0); p != MAP_FAILED) {
      data_ = static_cast<const uint8_t*>(p);
      ok_ = true;
    } else {
      // Keeps size() from promising bytes that data_ lacks.
      size_ = 0;
    }
  }
  ::close(fd);  // the mapping stays valid without the descriptor
}

MappedFile::~MappedFile() {
  if (data_) ::munmap(const_cast<uint8_t*>(data_), size_);
}

}  // namespace engine
