#pragma once
// File access: whole-file reads and writes, an atomic replace, moves, deletes, folders and an
// append stream. Every failure raises FileError naming the path and the system's reason.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Files {
 public:
  using Bytes = std::vector<uint8_t>;

  // A file or a folder at `path`.
  static bool Exists(const std::string& path);
  static bool FileExists(const std::string& path);
  static bool DirectoryExists(const std::string& path);

  static std::string ReadAllText(const std::string& path);
  static Bytes ReadAllBytes(const std::string& path);
  // Creates or truncates the file, then writes.
  static void WriteAllText(const std::string& path, const std::string& text);
  static void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
  // Writes a temporary file beside `path` (under a fresh name, path + ".tmp-…"), flushes it to
  // the disk and renames it over `path`: readers see either the old content or the new, never
  // a part of it.
  static void ReplaceAtomically(const std::string& path, std::span<const uint8_t> bytes);
  // Deletes what killed replaces of `path` left behind: files named path + ".tmp" or
  // path + ".tmp-…", and empty folders of those names. Returns how many went. Call it before
  // this run's first replace of `path`: it would take away a replace in progress.
  static int RemoveStaleTemporaries(const std::string& path);

  // Renames a file or folder; fails when `to` exists.
  static void Move(const std::string& from, const std::string& to);
  // Deletes a file; nothing happens when there is none.
  static void Delete(const std::string& path);
  // Creates a folder and its missing parents.
  static void CreateDirectory(const std::string& path);
  // Deletes a folder; `recursive` also deletes everything in it. Nothing happens when absent.
  static void DeleteDirectory(const std::string& path, bool recursive = true);

  // A file opened for writing at its end (created when missing), with a settable position.
  class AppendStream {
   public:
    explicit AppendStream(const std::string& path);
    ~AppendStream();
    AppendStream(const AppendStream&) = delete;
    AppendStream& operator=(const AppendStream&) = delete;

    void Write(std::span<const uint8_t> bytes);
    void Seek(int64_t position);
    int64_t Position() const { return position_; }
    int64_t Length() const;
    void Flush();
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

   private:
    std::string path_;
    int fd_ = -1;
    int64_t position_ = 0;
  };

  // Test seam: the next `times` writes (of any kind above) stop after `afterBytes` bytes and
  // fail, as a full disk or a killed process would leave them. A negative count clears it.
  static void FailWritesForTests(int64_t afterBytes, int times = 1);
  static void ClearWriteFailuresForTests() { FailWritesForTests(0, -1); }
};

}  // namespace engine
