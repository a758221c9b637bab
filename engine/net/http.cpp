/*
 * Builds a libcurl transfer for a request on the main thread, gives it to the network thread, and
 * brings back what that thread learnt. Start fills a Transfer, ties the request to its
 * TransferNews and moves the transfer over; Poll later reads the news into Absorb, which ends a
 * finished request through Conclude. The set of unfinished requests, the extra CA path and the
 * route share one Client without a lock, so they belong to the main thread. A changed route or CA
 * path reaches requests started afterwards.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/core/engine.h"
#include "engine/net/name_lookup.h"
#include "engine/net/transfer_thread.h"

namespace engine {

namespace {

// The main thread's side of the client. Made once and never freed, so that a request dropped
// late in the process's end still finds it.
struct Client {
  // Non-owning pointers: Start inserts one, Conclude erases it, and the destructor concludes a
  // request that is not yet done, so no entry outlives its request.
  std::set<HttpRequest*> unfinished;
  std::string extraCaFile;
  struct RouteTo {
    std::string domain;
    long port = 0;
    std::string address;
  };
  std::optional<RouteTo> route;
  bool hooked = false;  // the current engine polls in its frame loop
};

Client& TheClient() {
  static Client* client = new Client();
  return *client;
}

// The engine keeps this while it lives; its end takes the poll out of the frame loop.
struct PollService {
  FrameHook hook;
  // Lets the first request under the next engine install a new hook; with the flag left set,
  // EnsurePolledByEngine would return early.
  ~PollService() { TheClient().hooked = false; }
};

// Without an engine this installs nothing and the caller has to run HttpClient::Poll itself; a
// request started once an engine exists adds the hook.
void EnsurePolledByEngine() {
  Client& client = TheClient();
  if (client.hooked || !Engine::Exists()) return;
  auto service = std::make_shared<PollService>();
  service->hook = Engine::Current().AddFrameHook(
      FramePhase::PlatformEvents, HookOrder::kSimulatedPlatform + 10, [] { HttpClient::Poll(); });
  Engine::Current().AdoptService(service);
  client.hooked = true;
}

// Made after libcurl (and the TLS library under it) has set itself up, so it is torn down
// before them at the process's end: the network thread ends while they still stand.
struct ShutdownAtExit {
  ~ShutdownAtExit() { HttpClient::Shutdown(); }
};

// Statics are destroyed in reverse order of construction, so Get has to come before the guard: the
// guard's Shutdown then runs while what Get set up still stands.
TransferThread& TheThread() {
  TransferThread& thread = TransferThread::Get();
  static ShutdownAtExit shutdownAtExit;
  return thread;
}

// Where the transfer connects: the URL's own host, or a route's address (HttpClient::Route);
// a host name is looked up first.
void ConnectOrLookUp(Transfer& transfer, const std::string& url) {
  const Client& client = TheClient();
  std::string host;
  CURLU* parsed = curl_url();
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* text = nullptr;
    if (curl_url_get(parsed, CURLUPART_HOST, &text, 0) == CURLUE_OK) host = text;
    curl_free(text);
    text = nullptr;
    if (curl_url_get(parsed, CURLUPART_PORT, &text, CURLU_DEFAULT_PORT) == CURLUE_OK)
      transfer.port = std::atol(text);
    curl_free(text);
  }
  curl_url_cleanup(parsed);
  // libcurl returns an IPv6 host in brackets, which inet_pton does not accept: "[::1]" becomes
  // "::1".
  if (host.size() > 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
  if (client.route && !host.empty() && transfer.port == client.route->port &&
      NameLookup::InDomain(host, client.route->domain)) {
    // Host "api.example.org" on port 443 with a route to "::1" gives
    // "api.example.org:443:[::1]:443". libcurl does not copy the list, so the transfer holds it.
    std::string rule = host + ":" + std::to_string(transfer.port) + ":" +
                       NameLookup::AsUrlHost(client.route->address) + ":" + std::to_string(transfer.port);
    transfer.connectList = curl_slist_append(nullptr, rule.c_str());
    curl_easy_setopt(transfer.easy, CURLOPT_CONNECT_TO, transfer.connectList);
    // The route's address is numeric already; an empty host makes the next test skip the lookup.
    host.clear();
  }
  // Nothing to look up (or a URL libcurl will refuse by itself).
  if (host.empty() || NameLookup::IsNumericAddress(host)) return;
  transfer.lookupHost = host;
  // The callback runs on the lookup's thread. A loopback name gets no callback, but its lookup is
  // done before the transfer reaches the network thread.
  transfer.lookup = NameLookup::Start(host, [] { TransferThread::Get().WakeUp(); });
}

bool Unreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

// Works byte by byte, so "a b&c" gives "a+b%26c" and a two-byte UTF-8 character gives two escapes.
// The unsigned type keeps c >> 4 within 0 to 15 as an index.
std::string EscapeFormText(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string EncodeForm(const HttpForm& form) {
  std::string out;
  for (const auto& [name, value] : form) {
    // A pair writes at least "=", so a non-empty result means a pair came before, even one with an
    // empty name: (a, 1), (b, "") gives "a=1&b=".
    if (!out.empty()) out += '&';
    out += EscapeFormText(name) + "=" + EscapeFormText(value);
  }
  return out;
}

std::shared_ptr<HttpRequest> HttpRequest::Post(const std::string& url, const HttpForm& body,
                                               int timeoutSeconds, size_t maxReplyBytes) {
  std::string encoded = EncodeForm(body);
  return Start(Method::Post, url, {.timeoutSeconds = timeoutSeconds, .maxBodyBytes = maxReplyBytes}, {},
               &encoded);
}

std::shared_ptr<HttpRequest> HttpRequest::Head(const std::string& url, int timeoutSeconds) {
  return Start(Method::Head, url, {.timeoutSeconds = timeoutSeconds, .maxBodyBytes = kMaxReplyBytes}, {},
               nullptr);
}

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, const std::vector<std::string>& headers,
                                              int stallSeconds) {
  // maxBodyBytes and timeoutSeconds stay 0: any length, and no limit on the whole transfer.
  return Start(Method::Get, url, {.stallSeconds = stallSeconds}, headers, nullptr);
}

std::shared_ptr<HttpRequest> HttpRequest::Start(Method method, const std::string& url, Limits limits,
                                                const std::vector<std::string>& headers,
                                                const std::string* body) {
  auto transfer = std::make_unique<Transfer>();
  CURL* easy = transfer->easy;
  transfer->maxBody = limits.maxBodyBytes;
  transfer->extraCaFile = TheClient().extraCaFile;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // The pointers given to libcurl here lead into the Transfer on the heap, so they stay valid when
  // the unique_ptr moves to the network thread.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  // Keeps libcurl from using signals for timeouts, which do not mix with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Whatever libcurl still resolves itself (a proxy's name) is never waited for on removal.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &Transfer::AddExtraCa);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, transfer.get());
  // Other schemes, such as file, are refused by libcurl.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  if (limits.timeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(limits.timeoutSeconds));
  // libcurl's low-speed limit averages over several seconds; the stall is timed apart instead.
  transfer->stallSeconds = limits.stallSeconds;
  transfer->lastMoved = TransferThread::SteadySeconds();
  // A 60-second timeout allows 60 seconds to connect; a GET with a stall limit of 10 gets min(30,
  // 10) = 10, and one with 0 gets 30.
  int connectSeconds = limits.timeoutSeconds > 0 ? limits.timeoutSeconds : 30;
  if (limits.stallSeconds > 0) connectSeconds = std::min(connectSeconds, limits.stallSeconds);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectSeconds));
  switch (method) {
    case Method::Post:
      // POSTFIELDS keeps the pointer without copying, so the body has to live in the transfer, not
      // in the caller's string.
      transfer->postBody = *body;
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->postBody.size()));
      // Sent once only: never on a reused connection, whose close libcurl would answer by
      // sending the request again.
      curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
      curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
      break;
    case Method::Head:
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
      break;
    case Method::Get:
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      break;
  }
  curl_slist* list = nullptr;
  for (const std::string& h : headers) list = curl_slist_append(list, h.c_str());
  // An empty "Expect:" removes the header libcurl may add to larger POSTs, and with it the wait
  // for a 100 response.
  if (method == Method::Post) list = curl_slist_append(list, "Expect:");
  transfer->headerList = list;
  if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  // The lookup runs outside libcurl, whose connect timeout does not cover it, so it has a deadline
  // of the same length.
  transfer->lookupDeadline = TransferThread::SteadySeconds() + connectSeconds;
  ConnectOrLookUp(*transfer, url);

  std::shared_ptr<HttpRequest> request(new HttpRequest());
  // Both sides share the news. It is linked before Add, because afterwards the transfer has been
  // moved from and the network thread may be at work on it.
  request->news_ = transfer->news;
  request->news_->request = request.get();
  TheClient().unfinished.insert(request.get());
  TheThread().Add(std::move(transfer));
  EnsurePolledByEngine();
  return request;
}

HttpRequest::~HttpRequest() {
  if (done_) return;
  // Clears the link in the news first, so a later Poll discards what still arrives instead of
  // calling a destroyed request.
  Conclude("");
  TheThread().Drop(news_);
}

void HttpRequest::Absorb(TransferNews& news) {
  status_ = news.status;
  if (news.headersChanged) {
    headers_ = news.headers;
    news.headersChanged = false;
  }
  // When earlier bytes have been taken, the swap hands over the new ones without copying them.
  if (body_.empty())
    body_.swap(news.received);
  else
    body_ += news.received;
  news.received.clear();
  if (!news.finished) return;
  if (news.bodyDiscarded) {
    body_.clear();
    body_.shrink_to_fit();
  }
  Conclude(news.error);
}

void HttpRequest::Conclude(std::string error) {
  done_ = true;
  error_ = std::move(error);
  news_->request = nullptr;
  TheClient().unfinished.erase(this);
}

std::string HttpRequest::TakeReceived() {
  std::string taken = std::move(body_);
  // A moved-from string has an unspecified value; clearing makes it surely empty.
  body_.clear();
  // Tells the thread how many bytes were freed, so a held-back transfer can go on; a finished one
  // needs no such notice.
  if (!done_ && !taken.empty()) TheThread().Taken(news_, taken.size());
  return taken;
}

// Bytes already received stay readable. A request that is done keeps its outcome.
void HttpRequest::Abort() {
  if (done_) return;
  Conclude("aborted");
  TheThread().Drop(news_);
}

std::string HttpRequest::errorText() const {
  if (!error_.empty()) return error_;
  if (status_ >= 400) return "HTTP " + std::to_string(status_);
  return "";
}

std::string HttpRequest::header(const std::string& lowerCaseName) const {
  auto it = headers_.find(lowerCaseName);
  return it == headers_.end() ? "" : it->second;
}

void HttpClient::Poll() {
  TransferThread& thread = TransferThread::Get();
  if (!thread.HasNews()) return;
  thread.ReadNews([](TransferNews& news) {
    if (news.request)
      news.request->Absorb(news);
    else
      news.received.clear();  // its request has gone
  });
}

size_t HttpClient::InFlight() {
  return TheClient().unfinished.size();
}

void HttpClient::Shutdown() {
  // Uses TransferThread::Get, not TheThread, because this also runs from the destructor of the
  // static that TheThread sets up. Stopping comes before the Poll, so transfers that finished keep
  // their real result and the rest are failed.
  TransferThread::Get().Stop();
  Poll();  // what the thread finished before it ended
  // A copy, because Conclude erases from the original set during the loop.
  std::set<HttpRequest*> unfinished = TheClient().unfinished;
  for (HttpRequest* request : unfinished) request->Conclude("shut down");
}

void HttpClient::Route(const std::string& domain, long port, const std::string& address) {
  Client& client = TheClient();
  if (domain.empty())
    client.route.reset();
  else
    client.route = Client::RouteTo{domain, port, address};
}

void HttpClient::SetExtraCaFile(const std::string& path) {
  TheClient().extraCaFile = path;
}

const std::string& HttpClient::extraCaFile() {
  return TheClient().extraCaFile;
}

}  // namespace engine
