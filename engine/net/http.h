#pragma once
// HTTP transfers on libcurl's multi interface, run by a network thread of their own
// (TransferThread). Starting a request never blocks, and a frame never waits on the network:
// what the thread has received and which transfers have finished reaches the requests when
// HttpClient::Poll runs on the main thread, once per frame (the engine's platform-events phase
// polls it on its own once a request has been made), the ends in the order the transfers
// finished. A request is read through its handle, on the main thread only: whether it is done,
// its status, its headers and the bytes received so far; dropping the last handle aborts the
// transfer.
//
// Certificates are checked the normal way (peer and host name against the system's trusted
// roots, plus an optional extra CA file); there is no switch that accepts any certificate.
//
// Host names are looked up apart (NameLookup), so no frame and no dropped request waits on a
// name server; the transfer starts once the address is known. A POST always goes out on a
// fresh connection that is closed after it: libcurl would otherwise send it a second time on
// its own when a reused connection closes without an answer, and the server would see the
// request twice. Replies are capped in size; a GET streams (TakeReceived) and holds back the
// transfer while a buffer's worth of bytes waits to be taken.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct TransferNews;
using HttpForm = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded text of a form.
std::string EncodeForm(const HttpForm& form);

class HttpRequest {
 public:
  enum class Method { Post, Head, Get };

  // Replies larger than this fail ("reply larger than … bytes") as soon as they outgrow it.
  static constexpr size_t kMaxReplyBytes = 4u << 20;
  // A GET holds back its transfer while this many received bytes wait to be taken.
  static constexpr size_t kStreamBufferBytes = 1u << 20;

  // A POST of a URL-encoded form body (an empty form sends an empty body of that type).
  static std::shared_ptr<HttpRequest> Post(const std::string& url, const HttpForm& body, int timeoutSeconds,
                                           size_t maxReplyBytes = kMaxReplyBytes);
  static std::shared_ptr<HttpRequest> Head(const std::string& url, int timeoutSeconds);
  // A streamed GET with extra request headers ("Range: bytes=0-"), of any length: it fails once
  // no byte has moved for stallSeconds (0: never); the connection has to be made within 30
  // seconds (or stallSeconds when that is shorter).
  static std::shared_ptr<HttpRequest> Get(const std::string& url, const std::vector<std::string>& headers,
                                          int stallSeconds);

  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool done() const { return done_; }
  // Finished with a transport error or a status of 400 and above.
  bool failed() const { return done_ && (!error_.empty() || status_ >= 400); }
  // The status of the response whose headers have arrived (0 before any).
  long status() const { return status_; }
  // The transport's error text, or "HTTP <status>" for an error status; empty otherwise.
  std::string errorText() const;
  // Response headers by lower-case name (the last one of a name wins).
  const std::map<std::string, std::string>& headers() const { return headers_; }
  std::string header(const std::string& lowerCaseName) const;
  // The body bytes received so far and not yet taken (the whole body once done, unless taken).
  const std::string& body() const { return body_; }
  // Hands over the bytes received since the last take, and lets a held-back transfer go on.
  std::string TakeReceived();
  // Stops the transfer; it reads as done and failed with the error "aborted".
  void Abort();

 private:
  friend class HttpClient;
  HttpRequest() = default;
  struct Limits {
    int timeoutSeconds = 0;   // the whole transfer; 0 for none
    int stallSeconds = 0;     // no byte moved; 0 for never
    size_t maxBodyBytes = 0;  // 0 for any length, streamed
  };
  static std::shared_ptr<HttpRequest> Start(Method method, const std::string& url, Limits limits,
                                            const std::vector<std::string>& headers, const std::string* body);
  // Takes in what the network thread has learnt of the transfer.
  void Absorb(TransferNews& news);
  void Conclude(std::string error);  // done, and no longer in flight

  std::shared_ptr<TransferNews> news_;
  std::string body_;
  std::map<std::string, std::string> headers_;
  std::string error_;
  long status_ = 0;
  bool done_ = false;
};

class HttpClient {
 public:
  // Hands the requests what the network thread has received, and marks the finished ones done,
  // in the order they finished. Without news it reads one atomic flag.
  static void Poll();
  // Transfers started and not yet done.
  static size_t InFlight();
  // Every host that is `domain` or ends with "." + `domain`, on `port`, connects to `address`
  // (a numeric address) on that port instead, keeping its own name for the Host header and the
  // certificate: a backend given by address serves all of its host names. An empty domain
  // removes the route.
  static void Route(const std::string& domain, long port, const std::string& address);
  // A PEM file of CA certificates trusted besides the system's roots; empty for none.
  static void SetExtraCaFile(const std::string& path);
  static const std::string& extraCaFile();
  // Ends the network thread: every unfinished request reads as failed ("shut down"), and the
  // next request starts the thread again. The end of the process calls it, so the quit never
  // waits on a transfer.
  static void Shutdown();
};

}  // namespace engine
