#pragma once
// The network thread of the HTTP client. It drives libcurl's multi interface for every
// transfer, so that a frame never waits on the network nor even asks it: the frame reads one
// atomic flag. The main thread hands it transfers, drops and resumes through a small locked
// queue and wakes it at once; what it receives, and how each transfer ends, it leaves as news
// that the main thread reads when it likes (HttpClient::Poll), the ends in the order the
// transfers finished. Once handed over, a transfer's libcurl handle is touched by this thread
// only, and freed by it (or by Stop once the thread has ended).
#include <curl/curl.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http.h"

namespace engine {

class NameLookup;

// What the network thread has learnt of one transfer. Guarded by the thread's mutex, except
// `request`, which only the main thread touches.
struct TransferNews {
  long status = 0;
  std::map<std::string, std::string> headers;  // by lower-case name
  bool headersChanged = false;
  std::string received;  // body bytes not yet handed to the request
  size_t untaken = 0;    // body bytes received and not yet taken, here and in the request
  bool heldBack = false;
  bool finished = false;
  bool bodyDiscarded = false;  // a reply over its cap keeps nothing
  std::string error;
  bool listed = false;  // among the news of progress not yet read
  HttpRequest* request = nullptr;
};

// One transfer: made ready on the main thread, then run by the network thread.
struct Transfer {
  Transfer();
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // libcurl's callbacks, on the network thread; `self` is the Transfer.
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  static CURLcode AddExtraCa(CURL*, void* sslContext, void* self);

  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  curl_slist* connectList = nullptr;  // CURLOPT_CONNECT_TO or CURLOPT_RESOLVE entries
  std::string postBody;
  std::string extraCaFile;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  size_t maxBody = 0;  // 0 for any length, streamed
  size_t bodyTotal = 0;
  bool tooLarge = false;
  int stallSeconds = 0;   // 0 for never
  double lastMoved = 0;   // steady seconds of the last byte received
  bool heldBack = false;  // paused until the taker makes room
  bool added = false;     // in libcurl's multi handle
  // Waiting for the host's address before it can start.
  std::shared_ptr<NameLookup> lookup;
  std::string lookupHost;
  long port = 0;
  double lookupDeadline = 0;  // steady seconds
  std::shared_ptr<TransferNews> news = std::make_shared<TransferNews>();
};

class TransferThread {
 public:
  // Made on first use and never freed, so that a lookup thread or a late handle can always
  // reach it; the thread itself runs from the first Add until Stop.
  static TransferThread& Get();

  // Takes the transfer over and starts it (once its host's address is known).
  void Add(std::unique_ptr<Transfer> transfer);
  // Stops the transfer and frees it; no news of it follows.
  void Drop(std::shared_ptr<TransferNews> news);
  // The main thread has taken `bytes` of the transfer's body; a held-back transfer goes on
  // once less than a buffer's worth waits.
  void Taken(const std::shared_ptr<TransferNews>& news, size_t bytes);
  // Wakes the thread to look again (a lookup has answered).
  void WakeUp();

  bool HasNews() const { return hasNews_.load(std::memory_order_acquire); }
  // Under the lock, the news of each transfer that progressed and has not finished, then of
  // each that finished, in the order they finished; the news read is cleared.
  void ReadNews(const std::function<void(TransferNews&)>& read);

  // Ends the thread and frees every transfer it held, and every one not yet handed to it; the
  // next Add starts it again. Returns promptly: the thread never waits on the network.
  void Stop();

  static double SteadySeconds();

 private:
  TransferThread();
  struct Command {
    enum class Kind { Add, Drop, Resume } kind;
    std::unique_ptr<Transfer> transfer;  // Add
    std::shared_ptr<TransferNews> news;  // Drop, Resume
  };
  void Post(Command command);
  void Run();
  void Carry(Command& command);
  void Start(Transfer& transfer);  // into libcurl, at its looked-up addresses if any
  void CollectFinished();
  void CheckWaiting();  // lookups answered or late, stalled transfers
  int MillisecondsToWait() const;
  // The transfer ends with `error` (empty for none) and is freed.
  void Conclude(Transfer& transfer, std::string error, bool withStatus);
  void Report(const std::shared_ptr<TransferNews>& news);  // under the lock: progress to read

  friend struct Transfer;
  CURLM* multi_ = nullptr;
  std::map<TransferNews*, std::unique_ptr<Transfer>> transfers_;  // the thread's own

  std::mutex mutex_;  // guards what follows, and every TransferNews
  std::vector<Command> commands_;
  std::vector<std::shared_ptr<TransferNews>> progressed_, finished_;
  std::atomic<bool> hasNews_{false};
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
