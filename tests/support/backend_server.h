#pragma once
// A loopback stand-in for the game's backend, for tests and benchmarks. It speaks the
// backend's protocol with its own code: it parses the query, checks the request signature
// and signs its replies ("payload|&&|md5(payload + time + key)") without the client's
// helpers. Requests are dispatched by host (the part of the Host header before ".localhost"
// or ".127.0.0.1"),
// path and "act"; every request is logged; faults can be injected per endpoint.
//
//   BackendServer server("test-key");
//   server.On("api.kv", "api/vrop.php?act=log", [](const BackendServer::Request&) {
//     return nlohmann::json{{"code", 1}};
//   });
//   QrlFWSettings::UseBackend(server.baseUrl());   // http://localhost:<port>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class BackendServer {
 public:
  struct Request {
    std::string method;  // "POST", "GET", "HEAD"
    std::string host;    // "api.kv"
    std::string path;    // "api/vrop.php?act=log" (path and act, as the client's endpoints name them)
    std::vector<std::pair<std::string, std::string>> query;  // decoded, in the order sent (act excluded)
    std::vector<std::pair<std::string, std::string>> body;   // decoded form body, in order
    std::string contentType;
    std::string range;  // the Range header
    bool signatureValid = false;

    // A query value (or a body value when absent from the query); "" when neither has it.
    std::string Value(const std::string& key) const;
    bool Has(const std::string& key) const;
    std::vector<std::string> QueryKeys() const;
  };
  using Handler = std::function<nlohmann::json(const Request&)>;

  // How a reply is signed: with the request's "time", or with 0 and a URL-escaped payload
  // (the replies the client caches).
  enum class Signing { RequestTime, Cached };

  struct Fault {
    int status = 0;          // reply with this HTTP status instead
    bool drop = false;       // close the connection before the body
    int delayMs = 0;         // wait before replying
    bool noBody = false;     // 200 with an empty body
    bool badDigest = false;  // a digest that does not match
    bool upperDigest = false;
    bool threePieces = false;      // payload|&&|digest|&&|extra
    bool wrongEcho = false;        // the echoed "t" and "cid" differ from the request's
    bool ignoreRange = false;      // files: 200 with the whole file
    bool noContentLength = false;  // files: chunked, without a length
    std::string rawPayload = "";   // sign and send this payload text instead of the handler's reply
    long long stallAfter = -1;     // files: send this many bytes, then nothing until the server stops
    int times = 1;                 // how many requests it applies to; -1 for all
  };

  explicit BackendServer(std::string signingKey);
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  int port() const { return port_; }
  // "http://localhost:<port>": the base the client's settings take.
  std::string baseUrl() const;
  // "http://127.0.0.1:<port>": the same server by address (host names then end in ".127.0.0.1").
  std::string numericBaseUrl() const;

  // signedBody: body fields that the request signature covers (the client signs them but sends
  // them in the body instead of the query).
  void On(const std::string& host, const std::string& path, Handler handler,
          Signing signing = Signing::RequestTime, std::vector<std::string> signedBody = {});
  // A static file under host and path ("kv", "uploadfiles/app/a.bundle"): HEAD and ranged GET.
  void ServeFile(const std::string& host, const std::string& path, std::string bytes);
  // Faults for requests to a path ("" for any path), used up in order.
  void AddFault(const std::string& path, Fault fault);
  void ClearFaults();

  std::vector<Request> Log() const;
  std::vector<Request> LogOf(const std::string& path) const;
  size_t CountOf(const std::string& path) const { return LogOf(path).size(); }
  void ClearLog();

  // The server's own reply signing (independent of the client).
  static std::string Md5(const std::string& text);
  static std::string Escape(const std::string& text);
  static std::string Decode(const std::string& text);
  std::string Sign(const std::string& payload, const std::string& time) const;

 private:
  struct Route {
    Handler handler;
    Signing signing;
    std::vector<std::string> signedBody;
  };
  struct Impl;
  std::optional<Fault> TakeFault(const std::string& path);
  void SleepMs(int ms);

  std::string key_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::map<std::string, Route> routes_;       // host + " " + path
  std::map<std::string, std::string> files_;  // host + " " + path
  std::vector<std::pair<std::string, Fault>> faults_;
  std::vector<Request> log_;
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
};

}  // namespace testing_support
