#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error = errno) {
  throw FileError(what + " \"" + path + "\": " + std::strerror(error));
}

// The injected write failure; the rest of the program never sets it.
struct WriteFault {
  std::mutex mutex;
  int64_t afterBytes = 0;
  int remaining = 0;
};

WriteFault& Fault() {
  static WriteFault fault;
  return fault;
}

// How many of `size` bytes the next write may put down before it fails; -1 for all of them.
int64_t TakeFaultLimit() {
  std::lock_guard lock(Fault().mutex);
  if (Fault().remaining <= 0) return -1;
  --Fault().remaining;
  return Fault().afterBytes;
}

class FileDescriptor {
 public:
  FileDescriptor(const std::string& path, int flags)
      : path_(path), fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (fd_ < 0) Fail("cannot open", path);
  }
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  void Close() {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail("cannot close", path_);
  }

 private:
  std::string path_;
  int fd_;
};

// Writes every byte (or, under an injected failure, only the allowed part, and then fails).
void WriteFully(int fd, std::span<const uint8_t> bytes, const std::string& path) {
  int64_t limit = TakeFaultLimit();
  size_t allowed = limit < 0 ? bytes.size() : std::min(bytes.size(), static_cast<size_t>(limit));
  size_t done = 0;
  while (done < allowed) {
    ssize_t n = ::write(fd, bytes.data() + done, allowed - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot write", path);
    done += static_cast<size_t>(n);
  }
  if (limit >= 0) Fail("cannot write", path, EIO);
}

void SyncFolderOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) parent = ".";
  int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename stands; only its durability across a power cut is weaker
  ::fsync(fd);
  ::close(fd);
}

// One fixed name per target, so that a temporary file left by a killed process is simply
// overwritten by the next replace instead of piling up. Replaces of one path are not meant to
// run concurrently.
std::string TemporaryNameFor(const std::string& path) {
  return path + ".tmp";
}

}  // namespace

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

Files::Bytes Files::ReadAllBytes(const std::string& path) {
  FileDescriptor file(path, O_RDONLY);
  Bytes out;
  uint8_t buffer[16384];
  for (;;) {
    ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot read", path);
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return out;
}

std::string Files::ReadAllText(const std::string& path) {
  Bytes bytes = ReadAllBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

void Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
  FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  WriteFully(file.get(), bytes, path);
  file.Close();
}

void Files::WriteAllText(const std::string& path, const std::string& text) {
  WriteAllBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void Files::ReplaceAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  const std::string temporary = TemporaryNameFor(path);
  try {
    FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    WriteFully(file.get(), bytes, temporary);
    if (::fsync(file.get()) != 0) Fail("cannot flush", temporary);
    file.Close();
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot replace", path);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  SyncFolderOf(path);
}

void Files::Move(const std::string& from, const std::string& to) {
  if (Exists(to)) throw FileError("cannot move \"" + from + "\" to \"" + to + "\": the target exists");
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) throw FileError("cannot move \"" + from + "\" to \"" + to + "\": " + ec.message());
}

void Files::Delete(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot delete", path);
}

void Files::CreateDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec || !DirectoryExists(path))
    throw FileError("cannot create the folder \"" + path + "\": " + ec.message());
}

void Files::DeleteDirectory(const std::string& path, bool recursive) {
  if (!DirectoryExists(path)) return;
  std::error_code ec;
  if (recursive)
    fs::remove_all(path, ec);
  else
    fs::remove(path, ec);
  if (ec) throw FileError("cannot delete the folder \"" + path + "\": " + ec.message());
}

void Files::FailWritesForTests(int64_t afterBytes, int times) {
  std::lock_guard lock(Fault().mutex);
  Fault().afterBytes = afterBytes;
  Fault().remaining = times;
}

Files::AppendStream::AppendStream(const std::string& path)
    : path_(path), fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644)) {
  if (fd_ < 0) Fail("cannot open", path);
  position_ = Length();
}

Files::AppendStream::~AppendStream() {
  if (fd_ >= 0) ::close(fd_);
}

void Files::AppendStream::Write(std::span<const uint8_t> bytes) {
  if (fd_ < 0) throw FileError("cannot write \"" + path_ + "\": the stream is closed");
  if (::lseek(fd_, position_, SEEK_SET) < 0) Fail("cannot seek in", path_);
  try {
    WriteFully(fd_, bytes, path_);
  } catch (...) {
    position_ = ::lseek(fd_, 0, SEEK_CUR);
    throw;
  }
  position_ += static_cast<int64_t>(bytes.size());
}

void Files::AppendStream::Seek(int64_t position) {
  if (position < 0) throw FileError("cannot seek in \"" + path_ + "\": negative position");
  position_ = position;
}

int64_t Files::AppendStream::Length() const {
  if (fd_ < 0) throw FileError("cannot measure \"" + path_ + "\": the stream is closed");
  struct stat info {};
  if (::fstat(fd_, &info) != 0) Fail("cannot measure", path_);
  return info.st_size;
}

void Files::AppendStream::Flush() {
  if (fd_ >= 0 && ::fsync(fd_) != 0) Fail("cannot flush", path_);
}

void Files::AppendStream::Close() {
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail("cannot close", path_);
}

}  // namespace engine
