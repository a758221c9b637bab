// The resumable download task: HEAD for the length, then a ranged GET appended to the file.
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/online/backend/qrl_fw.h"
#include "game/online/network.h"

namespace {

// The whole text must be one non-negative decimal number: "1024" gives 1024, while "", "12x" and
// "-1" give nullopt, as does a value too large for int64_t.
std::optional<int64_t> LengthOf(const std::string& text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
    return std::nullopt;
  return value;
}

// The file being written; every file error becomes a false result.
class DownloadFileStream {
 public:
  explicit DownloadFileStream(std::string path) : path_(std::move(path)) {}
  // Must have succeeded before Length() or Append(), which use stream_ without testing it.
  bool Open() {
    try {
      std::filesystem::path folder = std::filesystem::path(path_).parent_path();
      // A bare file name has an empty parent path, so there is no folder to create.
      if (!folder.empty()) engine::Files::CreateDirectory(folder.string());
      stream_ = std::make_unique<engine::Files::AppendStream>(path_);
      return true;
    } catch (const engine::FileError&) {
      return false;
    }
  }
  int64_t Length() const { return stream_->Length(); }
  // Drops what the file holds, to start again from its first byte.
  bool Restart() {
    try {
      // The stream goes before its file is deleted, so no handle of this object is open on the
      // path. After a false result stream_ is empty and only Close() may follow.
      stream_.reset();
      engine::Files::Delete(path_);
      return Open();
    } catch (const engine::FileError&) {
      return false;
    }
  }
  bool Append(int64_t at, const char* data, size_t size) {
    try {
      stream_->Seek(at);
      stream_->Write(std::span(reinterpret_cast<const uint8_t*>(data), size));
      return true;
    } catch (const engine::FileError&) {
      return false;
    }
  }
  void Close() {
    try {
      if (stream_) stream_->Close();
    } catch (const engine::FileError&) {
    }
    stream_.reset();
  }

 private:
  std::string path_;
  std::unique_ptr<engine::Files::AppendStream> stream_;
};

}  // namespace

void Network::DownloadFile(const std::string& url, const std::string& filePath, ProgressHandler callBack,
                           FailureHandler onFail) {
  QuarnelFW::QrlFW* host = GetQrlFW();
  if (!host) return;
  engine::StartSequence(*host, "", CorDownloadFile(url, filePath, std::move(callBack), std::move(onFail)));
}

engine::Sequence Network::CorDownloadFile(std::string url, std::string filePath, ProgressHandler callBack,
                                          FailureHandler onFail) {
  auto fail = [&](const std::string& why) {
    engine::Log::Warning("download failed: " + EndpointOf(url) + ": " + why);
    if (onFail) onFail(why);
  };
  auto head = engine::HttpRequest::Head(url, Timeout());
  engine::HttpRequest* sent = head.get();  // no owning capture in an awaited temporary (GCC)
  co_await engine::WaitUntil([sent] { return sent->done(); });
  if (head->failed()) {
    fail(head->errorText());
    co_return;
  }
  // Without a length the whole file is fetched again and its end is the end of the transfer.
  std::optional<int64_t> total = LengthOf(head->header("content-length"));
  DownloadFileStream file(filePath);
  if (!file.Open()) {
    fail("cannot open " + filePath);
    co_return;
  }
  int64_t downloaded = file.Length();
  if (!total || downloaded > *total) {
    if (!file.Restart()) {
      fail("cannot restart " + filePath);
      co_return;
    }
    downloaded = 0;
  }
  if (total && downloaded >= *total) {
    file.Close();
    if (callBack) callBack(downloaded, *total);
    co_return;
  }
  std::vector<std::string> headers;
  if (total) headers.push_back("Range: bytes=" + std::to_string(downloaded) + "-" + std::to_string(*total));
  // A transfer that moves no byte for the timeout fails; what arrived stays for the resume.
  auto get = engine::HttpRequest::Get(url, headers, Timeout());
  bool statusChecked = false;
  while (true) {
    co_await engine::NextFrame();
    if (Pause) {
      file.Close();
      co_return;
    }
    // Bytes go to the file as they come (the request holds at most a buffer's worth), also
    // those that came before a failure, so that the next download resumes after them.
    std::string bytes = get->TakeReceived();
    if (get->status() >= 400) bytes.clear();  // an error page is no part of the file
    if (!statusChecked && (!bytes.empty() || (get->done() && !get->failed()))) {
      statusChecked = true;
      // A server that ignores the range sends the whole file: start the file again with it. (A
      // failed transfer keeps the file for the next try.)
      const long status = get->status();
      if (downloaded > 0 && status >= 200 && status < 300 && status != 206) {
        if (!file.Restart()) {
          fail("cannot restart " + filePath);
          co_return;
        }
        downloaded = 0;
      }
    }
    if (!bytes.empty()) {
      size_t count = bytes.size();
      if (total && downloaded + static_cast<int64_t>(count) > *total)
        count = static_cast<size_t>(*total - downloaded);
      if (!file.Append(downloaded, bytes.data(), count)) {
        file.Close();
        fail("cannot write " + filePath);
        co_return;
      }
      downloaded += static_cast<int64_t>(count);
    }
    if (get->failed()) {
      file.Close();
      fail(get->errorText());
      co_return;
    }
    if (total && downloaded >= *total) {
      file.Close();
      if (callBack) callBack(downloaded, *total);
      co_return;
    }
    if (get->done()) {
      file.Close();
      if (!total) {
        if (callBack) callBack(downloaded, downloaded);
      } else {
        fail("the transfer ended after " + std::to_string(downloaded) + " of " + std::to_string(*total) +
             " bytes");
      }
      co_return;
    }
    if (total && callBack) callBack(downloaded, *total);
  }
}
