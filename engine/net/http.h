#pragma once
// HTTP transfers on libcurl's multi interface. Starting a request never blocks: the transfer
// runs inside libcurl and advances when HttpClient::Poll runs, once per frame (the engine's
// platform-events phase polls it on its own once a request has been made). A request is read
// through its handle: whether it is done, its status, its headers and the bytes received so
// far; dropping the last handle aborts the transfer.
//
// Certificates are checked the normal way (peer and host name against the system's trusted
// roots, plus an optional extra CA file); there is no switch that accepts any certificate.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded text of a form.
std::string EncodeForm(const HttpForm& form);

class HttpRequest {
 public:
  enum class Method { Post, Head, Get };

  // A POST of a URL-encoded form body (an empty form sends an empty body of that type).
  static std::shared_ptr<HttpRequest> Post(const std::string& url, const HttpForm& body, int timeoutSeconds);
  static std::shared_ptr<HttpRequest> Head(const std::string& url, int timeoutSeconds);
  // A GET with extra request headers ("Range: bytes=0-"); timeoutSeconds 0 waits without limit
  // for the transfer as a whole (the connection still has to be made within 30 seconds).
  static std::shared_ptr<HttpRequest> Get(const std::string& url, const std::vector<std::string>& headers,
                                          int timeoutSeconds);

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
  // The body bytes received so far (the whole body once done).
  const std::string& body() const { return body_; }
  // Stops the transfer; it reads as done and failed with the error "aborted".
  void Abort();

 private:
  friend class HttpClient;
  HttpRequest() = default;
  static std::shared_ptr<HttpRequest> Start(Method method, const std::string& url, int timeoutSeconds,
                                            const std::vector<std::string>& headers, const std::string* body);
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  void Finish(int curlCode);

  void* easy_ = nullptr;
  void* headerList_ = nullptr;
  std::string postBody_;
  std::string body_;
  std::map<std::string, std::string> headers_;
  std::string error_;
  char errorBuffer_[256] = {};
  long status_ = 0;
  bool done_ = false;
};

class HttpClient {
 public:
  // Advances every running transfer without waiting and marks the finished ones.
  static void Poll();
  // Transfers started and not yet done.
  static size_t InFlight();
  // A PEM file of CA certificates trusted besides the system's roots; empty for none.
  static void SetExtraCaFile(const std::string& path);
  static const std::string& extraCaFile();
};

}  // namespace engine
