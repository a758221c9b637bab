/*
 * Wraps POSIX calls and std::filesystem so that failures surface as FileError with the path and
 * reason. Whole-file writes, atomic replacement and AppendStream all go through WriteFully, which
 * handles partial writes and the injected test failure. ReplaceAtomically writes a temporary file
 * beside the target and renames it into place; RemoveStaleTemporaries clears what an interrupted
 * replacement left, and relies on the same naming pattern.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, so nothing that could change errno may run between
// the failed call and this one.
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
  // Each WriteFully call uses up one of the remaining failures, even when it has no bytes to
  // write.
  if (Fault().remaining <= 0) return -1;
  --Fault().remaining;
  return Fault().afterBytes;
}

// Owns one descriptor and closes it on destruction. Copying is disabled because two owners would
// close the same number twice, perhaps hitting a file opened in between.
class FileDescriptor {
 public:
  FileDescriptor(const std::string& path, int flags)
      : path_(path), fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (fd_ < 0) Fail("cannot open", path);
  }
  // Takes over a descriptor opened elsewhere.
  FileDescriptor(const std::string& path, int fd, std::nullptr_t) : path_(path), fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Unlike the destructor, this reports a failed close, which can be the first sign of a lost
  // write. fd_ is cleared first so that the destructor does not close it again after a throw.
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
  // With a limit of 3 and 10 bytes to write, 3 reach the file and the call then fails with EIO,
  // like a disk error midway.
  size_t allowed = limit < 0 ? bytes.size() : std::min(bytes.size(), static_cast<size_t>(limit));
  size_t done = 0;
  while (done < allowed) {
    ssize_t n = ::write(fd, bytes.data() + done, allowed - done);
    // A signal interrupted the call before anything was written, so the same piece is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot write", path);
    // write may take fewer bytes than offered; the loop carries on from where it stopped.
    done += static_cast<size_t>(n);
  }
  if (limit >= 0) Fail("cannot write", path, EIO);
}

// A rename changes the folder, not the file, so the folder needs its own fsync for the new name to
// survive a power cut.
void SyncFolderOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) parent = ".";
  int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename stands; only its durability across a power cut is weaker
  ::fsync(fd);
  ::close(fd);
}

constexpr const char* kTemporaryMark = ".tmp";

// Opens a new file beside `path` under a name that nothing holds yet ("<path>.tmp-<pid>-<n>",
// created exclusively), so that whatever an earlier run left behind -- a half-written file, a
// folder -- can never stand in the way of a write. Leftovers are cleared by
// RemoveStaleTemporaries at start-up.
FileDescriptor CreateTemporaryBeside(const std::string& path, std::string& name) {
  static std::atomic<uint64_t> counter{0};
  for (int attempt = 0; attempt < 1000; ++attempt) {
    name = path + kTemporaryMark + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // FileDescriptor cannot be copied or moved; this works because the returned temporary is built
    // directly in the caller's variable.
    if (fd >= 0) return FileDescriptor(name, fd, nullptr);
    // Only a taken name is worth another try; any other error would come back with the next name
    // too.
    if (errno != EEXIST) Fail("cannot open", name);
  }
  Fail("cannot find a free temporary name for", path, EEXIST);
}

}  // namespace

bool Files::Exists(const std::string& path) {
  // Passing an error code keeps these queries from throwing: a path that cannot be examined counts
  // as absent.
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
  // Reads until read returns 0 rather than trusting a size taken beforehand, so files that grow or
  // report no size are still read to the end.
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

// Truncates the target at once, so a failure midway loses the old content; ReplaceAtomically is
// the one that keeps it.
void Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
  FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  WriteFully(file.get(), bytes, path);
  file.Close();
}

void Files::WriteAllText(const std::string& path, const std::string& text) {
  WriteAllBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void Files::ReplaceAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  std::string temporary;
  try {
    FileDescriptor file = CreateTemporaryBeside(path, temporary);
    WriteFully(file.get(), bytes, temporary);
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // pointing at an empty or partial file.
    if (::fsync(file.get()) != 0) Fail("cannot flush", temporary);
    file.Close();
    // The temporary sits in the target's folder, hence normally on the same file system, which
    // rename needs. Readers see the old file or the new one, never a mixture.
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot replace", path);
  } catch (...) {
    if (!temporary.empty()) ::unlink(temporary.c_str());
    throw;
  }
  SyncFolderOf(path);
}

int Files::RemoveStaleTemporaries(const std::string& path) {
  fs::path target(path);
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string prefix = target.filename().string() + kTemporaryMark;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return 0;  // no folder, no leftovers
  // Entries are collected first and removed later, so the folder is not changed while it is being
  // iterated.
  std::vector<fs::directory_entry> stale;
  for (const fs::directory_entry& entry : it) {
    const std::string name = entry.path().filename().string();
    // For "save.dat" this matches "save.dat.tmp" and "save.dat.tmp-12-1", but not "save.dat.tmpx",
    // which may be someone's own file.
    if (name == prefix || name.starts_with(prefix + "-")) stale.push_back(entry);
  }
  int removed = 0;
  for (const fs::directory_entry& entry : stale) {
    std::error_code gone;
    // A folder is only taken away when empty: its contents are not ours to judge.
    bool folder = entry.is_directory(gone);
    if (folder ? fs::remove(entry.path(), gone) : ::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

void Files::Move(const std::string& from, const std::string& to) {
  // rename would silently replace an existing file, so the target is checked first.
  if (Exists(to)) throw FileError("cannot move \"" + from + "\" to \"" + to + "\": the target exists");
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) throw FileError("cannot move \"" + from + "\" to \"" + to + "\": " + ec.message());
}

void Files::Delete(const std::string& path) {
  // A file that is already gone counts as deleted.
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

// Opens without truncating and starts at the end. O_APPEND is left out on purpose of Seek: with
// it, each write would go to the end whatever the position.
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
  // position_ is the authority, not the descriptor's own offset, so it is applied before each
  // write.
  if (::lseek(fd_, position_, SEEK_SET) < 0) Fail("cannot seek in", path_);
  try {
    WriteFully(fd_, bytes, path_);
  } catch (...) {
    // Part of the data may have been written, so the position is taken from the descriptor: after
    // 3 of 10 bytes from 100, it is 103.
    position_ = ::lseek(fd_, 0, SEEK_CUR);
    throw;
  }
  position_ += static_cast<int64_t>(bytes.size());
}

void Files::AppendStream::Seek(int64_t position) {
  if (position < 0) throw FileError("cannot seek in \"" + path_ + "\": negative position");
  // Just recorded here and used by the next Write. A position past the end is accepted, and
  // writing there leaves a gap that reads as zeros.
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
  // Closing twice is harmless, whereas Write and Length raise an error on a closed stream.
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail("cannot close", path_);
}

}  // namespace engine
