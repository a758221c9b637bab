#include "engine/net/http.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/epoll.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/core/engine.h"
#include "engine/net/name_lookup.h"

namespace engine {

namespace {

// libcurl's socket interface over an epoll set: a poll with nothing to do is one epoll_wait
// that returns at once, however many transfers are waiting on the network.
struct Multi {
  CURLM* handle = nullptr;
  int epoll = -1;
  std::map<CURL*, HttpRequest*> running;
  std::set<HttpRequest*> lookingUp;  // waiting for their host's address
  std::string extraCaFile;
  struct RouteTo {
    std::string domain;
    long port = 0;
    std::string address;
  };
  std::optional<RouteTo> route;
  bool hooked = false;  // the current engine polls in its frame loop
  std::optional<std::chrono::steady_clock::time_point> timerDue;  // libcurl's own timer

  Multi() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    handle = curl_multi_init();
    epoll = epoll_create1(EPOLL_CLOEXEC);
    curl_multi_setopt(handle, CURLMOPT_SOCKETFUNCTION, &Multi::OnSocket);
    curl_multi_setopt(handle, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(handle, CURLMOPT_TIMERFUNCTION, &Multi::OnTimer);
    curl_multi_setopt(handle, CURLMOPT_TIMERDATA, this);
  }

  static int OnSocket(CURL*, curl_socket_t socket, int what, void* self, void* known) {
    auto* multi = static_cast<Multi*>(self);
    if (what == CURL_POLL_REMOVE) {
      epoll_ctl(multi->epoll, EPOLL_CTL_DEL, socket, nullptr);
      curl_multi_assign(multi->handle, socket, nullptr);
      return 0;
    }
    epoll_event event{};
    event.data.fd = socket;
    if (what & CURL_POLL_IN) event.events |= EPOLLIN;
    if (what & CURL_POLL_OUT) event.events |= EPOLLOUT;
    if (known) {
      epoll_ctl(multi->epoll, EPOLL_CTL_MOD, socket, &event);
    } else {
      epoll_ctl(multi->epoll, EPOLL_CTL_ADD, socket, &event);
      curl_multi_assign(multi->handle, socket, multi);  // marks the socket as known
    }
    return 0;
  }

  static int OnTimer(CURLM*, long timeoutMs, void* self) {
    auto* multi = static_cast<Multi*>(self);
    if (timeoutMs < 0)
      multi->timerDue.reset();
    else
      multi->timerDue = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    return 0;
  }
};

Multi& TheMulti() {
  static Multi multi;
  return multi;
}

// The engine keeps this while it lives; its end takes the poll out of the frame loop.
struct PollService {
  FrameHook hook;
  ~PollService() { TheMulti().hooked = false; }
};

void EnsurePolledByEngine() {
  Multi& multi = TheMulti();
  if (multi.hooked || !Engine::Exists()) return;
  auto service = std::make_shared<PollService>();
  service->hook = Engine::Current().AddFrameHook(
      FramePhase::PlatformEvents, HookOrder::kSimulatedPlatform + 10, [] { HttpClient::Poll(); });
  Engine::Current().AdoptService(service);
  multi.hooked = true;
}

CURLcode AddExtraCa(CURL*, void* sslContext, void*) {
  const std::string& file = TheMulti().extraCaFile;
  if (file.empty()) return CURLE_OK;
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  return X509_STORE_load_file(store, file.c_str()) == 1 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// "[::1]" for an IPv6 address, the address itself otherwise.
std::string Bracketed(const std::string& address) {
  return address.find(':') == std::string::npos ? address : "[" + address + "]";
}

bool InDomain(const std::string& host, const std::string& domain) {
  if (host.size() == domain.size()) return host == domain;
  return host.size() > domain.size() && host[host.size() - domain.size() - 1] == '.' &&
         host.compare(host.size() - domain.size(), domain.size(), domain) == 0;
}

bool Unreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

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
  return Start(Method::Get, url, {.stallSeconds = stallSeconds}, headers, nullptr);
}

std::shared_ptr<HttpRequest> HttpRequest::Start(Method method, const std::string& url, Limits limits,
                                                const std::vector<std::string>& headers,
                                                const std::string* body) {
  std::shared_ptr<HttpRequest> request(new HttpRequest());
  CURL* easy = curl_easy_init();
  request->easy_ = easy;
  request->maxBody_ = limits.maxBodyBytes;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Whatever libcurl still resolves itself (a proxy's name) is never waited for on removal.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer_);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpRequest::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &AddExtraCa);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  if (limits.timeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(limits.timeoutSeconds));
  // libcurl's low-speed limit averages over several seconds; the stall is timed here instead.
  request->stallSeconds_ = limits.stallSeconds;
  request->lastMoved_ = SteadySeconds();
  int connectSeconds = limits.timeoutSeconds > 0 ? limits.timeoutSeconds : 30;
  if (limits.stallSeconds > 0) connectSeconds = std::min(connectSeconds, limits.stallSeconds);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectSeconds));
  switch (method) {
    case Method::Post:
      request->postBody_ = *body;
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->postBody_.c_str());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->postBody_.size()));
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
  if (method == Method::Post) list = curl_slist_append(list, "Expect:");
  request->headerList_ = list;
  if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  request->lookupDeadline_ = SteadySeconds() + connectSeconds;
  request->ConnectOrLookUp(url);
  EnsurePolledByEngine();
  return request;
}

void HttpRequest::ConnectOrLookUp(const std::string& url) {
  Multi& multi = TheMulti();
  std::string host;
  CURLU* parsed = curl_url();
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* text = nullptr;
    if (curl_url_get(parsed, CURLUPART_HOST, &text, 0) == CURLUE_OK) host = text;
    curl_free(text);
    text = nullptr;
    if (curl_url_get(parsed, CURLUPART_PORT, &text, CURLU_DEFAULT_PORT) == CURLUE_OK) port_ = std::atol(text);
    curl_free(text);
  }
  curl_url_cleanup(parsed);
  if (host.size() > 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
  if (multi.route && !host.empty() && port_ == multi.route->port && InDomain(host, multi.route->domain)) {
    std::string rule = host + ":" + std::to_string(port_) + ":" + Bracketed(multi.route->address) + ":" +
                       std::to_string(port_);
    connectList_ = curl_slist_append(nullptr, rule.c_str());
    curl_easy_setopt(static_cast<CURL*>(easy_), CURLOPT_CONNECT_TO, connectList_);
    host.clear();
  }
  if (host.empty() || NameLookup::IsNumericAddress(host)) {
    // Nothing to look up (or a URL libcurl will refuse by itself).
    curl_multi_add_handle(multi.handle, static_cast<CURL*>(easy_));
    multi.running[static_cast<CURL*>(easy_)] = this;
    added_ = true;
    return;
  }
  lookupHost_ = host;
  lookup_ = NameLookup::Start(host);
  multi.lookingUp.insert(this);
}

void HttpRequest::Launch() {
  Multi& multi = TheMulti();
  multi.lookingUp.erase(this);
  const NameLookup::Answer& answer = lookup_->answer();
  if (!answer.error.empty()) return Fail(answer.error);
  std::string rule = lookupHost_ + ":" + std::to_string(port_) + ":";
  for (size_t i = 0; i < answer.addresses.size(); ++i)
    rule += (i ? "," : "") + Bracketed(answer.addresses[i]);
  connectList_ = curl_slist_append(nullptr, rule.c_str());
  curl_easy_setopt(static_cast<CURL*>(easy_), CURLOPT_RESOLVE, connectList_);
  lookup_.reset();
  curl_multi_add_handle(multi.handle, static_cast<CURL*>(easy_));
  multi.running[static_cast<CURL*>(easy_)] = this;
  added_ = true;
}

void HttpRequest::Fail(std::string error) {
  Detach();
  done_ = true;
  error_ = std::move(error);
}

void HttpRequest::Detach() {
  Multi& multi = TheMulti();
  multi.lookingUp.erase(this);
  lookup_.reset();
  if (added_) {
    multi.running.erase(static_cast<CURL*>(easy_));
    curl_multi_remove_handle(multi.handle, static_cast<CURL*>(easy_));
    added_ = false;
  }
}

HttpRequest::~HttpRequest() {
  if (easy_) {
    Detach();
    curl_easy_cleanup(static_cast<CURL*>(easy_));
  }
  curl_slist_free_all(static_cast<curl_slist*>(headerList_));
  curl_slist_free_all(static_cast<curl_slist*>(connectList_));
}

size_t HttpRequest::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<HttpRequest*>(self);
  size_t bytes = size * count;
  if (request->maxBody_ > 0 && request->bodyTotal_ + bytes > request->maxBody_) {
    request->tooLarge_ = true;
    return 0;  // ends the transfer with a write error
  }
  if (request->maxBody_ == 0 && request->body_.size() >= kStreamBufferBytes) {
    request->heldBack_ = true;
    return CURL_WRITEFUNC_PAUSE;  // libcurl keeps this chunk and offers it again on resume
  }
  request->bodyTotal_ += bytes;
  request->body_.append(data, bytes);
  if (bytes > 0) request->lastMoved_ = SteadySeconds();
  return bytes;
}

std::string HttpRequest::TakeReceived() {
  std::string taken = std::move(body_);
  body_.clear();
  if (heldBack_ && added_) {
    heldBack_ = false;
    lastMoved_ = SteadySeconds();  // held back by the taker, not stalled
    curl_easy_pause(static_cast<CURL*>(easy_), CURLPAUSE_CONT);
  }
  return taken;
}

size_t HttpRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<HttpRequest*>(self);
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.rfind("HTTP/", 0) == 0) {
    request->headers_.clear();  // a new response (after an interim one) starts
    size_t space = line.find(' ');
    if (space != std::string::npos) request->status_ = std::atol(line.c_str() + space + 1);
  } else if (auto colon = line.find(':'); colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t start = line.find_first_not_of(" \t", colon + 1);
    request->headers_[name] = start == std::string::npos ? "" : line.substr(start);
  }
  return size * count;
}

void HttpRequest::Finish(int curlCode) {
  curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &status_);
  done_ = true;
  if (tooLarge_) {
    error_ = "reply larger than " + std::to_string(maxBody_) + " bytes";
    body_.clear();
    body_.shrink_to_fit();
  } else if (curlCode != CURLE_OK) {
    error_ = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(static_cast<CURLcode>(curlCode));
  }
  Detach();
}

void HttpRequest::Abort() {
  if (done_) return;
  Detach();
  done_ = true;
  error_ = "aborted";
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
  Multi& multi = TheMulti();
  if (!multi.lookingUp.empty()) {
    double now = SteadySeconds();
    std::vector<HttpRequest*> waiting(multi.lookingUp.begin(), multi.lookingUp.end());
    for (HttpRequest* request : waiting) {
      if (request->lookup_->done())
        request->Launch();
      else if (now >= request->lookupDeadline_)
        request->Fail("looking up " + request->lookupHost_ + " timed out");
    }
  }
  if (multi.running.empty()) return;
  int stillRunning = 0;
  epoll_event events[64];
  int count = epoll_wait(multi.epoll, events, 64, 0);
  for (int i = 0; i < count; ++i) {
    int flags = 0;
    if (events[i].events & EPOLLIN) flags |= CURL_CSELECT_IN;
    if (events[i].events & EPOLLOUT) flags |= CURL_CSELECT_OUT;
    if (events[i].events & (EPOLLERR | EPOLLHUP)) flags |= CURL_CSELECT_ERR;
    curl_multi_socket_action(multi.handle, events[i].data.fd, flags, &stillRunning);
  }
  if (multi.timerDue && std::chrono::steady_clock::now() >= *multi.timerDue) {
    multi.timerDue.reset();
    curl_multi_socket_action(multi.handle, CURL_SOCKET_TIMEOUT, 0, &stillRunning);
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi.handle, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = multi.running.find(message->easy_handle);
    if (it != multi.running.end()) it->second->Finish(message->data.result);
  }
  std::vector<HttpRequest*> stalled;
  double now = SteadySeconds();
  for (auto& [easy, request] : multi.running)
    if (request->stallSeconds_ > 0 && !request->heldBack_ &&
        now - request->lastMoved_ >= request->stallSeconds_)
      stalled.push_back(request);
  for (HttpRequest* request : stalled)
    request->Fail("no byte arrived for " + std::to_string(request->stallSeconds_) + " seconds");
}

size_t HttpClient::InFlight() {
  return TheMulti().running.size() + TheMulti().lookingUp.size();
}

void HttpClient::Route(const std::string& domain, long port, const std::string& address) {
  Multi& multi = TheMulti();
  if (domain.empty())
    multi.route.reset();
  else
    multi.route = Multi::RouteTo{domain, port, address};
}

void HttpClient::SetExtraCaFile(const std::string& path) {
  TheMulti().extraCaFile = path;
}

const std::string& HttpClient::extraCaFile() {
  return TheMulti().extraCaFile;
}

}  // namespace engine
