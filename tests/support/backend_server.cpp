/*
 * Answers HTTP requests on a loopback port from tables of routes and files that the caller fills
 * in. One handler takes both GET and POST: it parses the target, looks up a route and a file,
 * checks the signature, logs the request, takes at most one fault, then replies from the file or
 * else the route. It runs on pool threads while the caller may be changing routes or reading the
 * log, so mutex_ guards the tables, the log and stopped_. The destructor wakes sleeping replies
 * before it joins the listening thread.
 */
#include "support/backend_server.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace testing_support {

struct BackendServer::Impl {
  httplib::Server server;
};

namespace {

// Pieces are split before they are decoded, so an escaped & or = stays inside its value. Order and
// duplicates are kept and empty pieces dropped: "a=1&&b" gives (a, 1) and (b, "").
std::vector<std::pair<std::string, std::string>> ParseForm(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    std::string piece = text.substr(start, end - start);
    if (!piece.empty()) {
      size_t eq = piece.find('=');
      std::string name = piece.substr(0, eq);
      std::string value = eq == std::string::npos ? "" : piece.substr(eq + 1);
      out.emplace_back(BackendServer::Decode(name), BackendServer::Decode(value));
    }
    // After the last piece this is one past text.size(), which ends the loop.
    start = end + 1;
  }
  return out;
}

// "api.kv.localhost:8080" becomes "api.kv". A bare "localhost" is kept whole, since a suffix is
// cut only when something stands before it.
std::string HostKey(const httplib::Request& req) {
  std::string host = req.get_header_value("Host");
  host = host.substr(0, host.find(':'));
  for (const std::string suffix : {".localhost", ".127.0.0.1"})
    if (host.size() > suffix.size() && host.compare(host.size() - suffix.size(), suffix.size(), suffix) == 0)
      host.resize(host.size() - suffix.size());
  return host;
}

}  // namespace

// The first of several equal keys wins. An absent key and an empty value look the same here; Has
// tells them apart.
std::string BackendServer::Request::Value(const std::string& key) const {
  for (const auto& [k, v] : query)
    if (k == key) return v;
  for (const auto& [k, v] : body)
    if (k == key) return v;
  return "";
}

bool BackendServer::Request::Has(const std::string& key) const {
  auto has = [&](const auto& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& kv) { return kv.first == key; });
  };
  return has(query) || has(body);
}

std::vector<std::string> BackendServer::Request::QueryKeys() const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : query) keys.push_back(k);
  return keys;
}

std::string BackendServer::Md5(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  std::string hex;
  char two[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(two, sizeof two, "%02x", digest[i]);
    hex += two;
  }
  return hex;
}

// The backend escapes the same bytes as the client: everything but letters, digits and . - _ ( ) * ~.
std::string BackendServer::Escape(const std::string& text) {
  std::string out;
  char three[4];
  // Unsigned, because std::isalnum is undefined for negative values.
  for (unsigned char c : text) {
    if (c == ' ') {
      out += '+';
    } else if (std::isalnum(c) ||
               std::string_view("-_.()*~").find(static_cast<char>(c)) != std::string_view::npos) {
      out += static_cast<char>(c);
    } else {
      // The hex is lower case, so '/' becomes %2f. Its case matters: the digest of a cached reply
      // is taken over the escaped text.
      std::snprintf(three, sizeof three, "%%%02x", c);
      out += three;
    }
  }
  return out;
}

// A '%' without two hex digits after it is kept as it stands, so "100%" survives and std::stoi
// never sees text it would throw on.
std::string BackendServer::Decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() &&
               std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Neither escapes the payload nor replaces the time: to match a Cached reply, pass an escaped
// payload and "0".
std::string BackendServer::Sign(const std::string& payload, const std::string& time) const {
  return payload + "|&&|" + Md5(payload + time + key_);
}

BackendServer::BackendServer(std::string signingKey)
    : key_(std::move(signingKey)), impl_(std::make_unique<Impl>()) {
  httplib::Server& server = impl_->server;
  // A delayed or stalled reply holds its pool thread while it sleeps; the other threads go on
  // serving.
  server.new_task_queue = [] { return new httplib::ThreadPool(48); };
  // One request per connection, so that stopping never waits on an idle keep-alive.
  server.set_keep_alive_max_count(1);
  // Ranges are the file handler's own business (some tests want them ignored).
  server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
    // Only the parsed ranges are cleared, which keeps httplib from slicing the content itself. The
    // Range header remains for the handler below.
    const_cast<httplib::Request&>(req).ranges.clear();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    Request logged;
    logged.method = req.method;
    logged.host = HostKey(req);
    std::string target = req.target;
    size_t question = target.find('?');
    // Drops the leading slash and the query: "/api/vrop.php?act=log" gives "api/vrop.php".
    std::string path = target.substr(1, question == std::string::npos ? std::string::npos : question - 1);
    std::string act;
    if (question != std::string::npos) {
      for (auto& [k, v] : ParseForm(target.substr(question + 1))) {
        // Only an act sent ahead of the other parameters joins the path. A later one stays in the
        // query and counts towards the signature.
        if (k == "act" && act.empty() && logged.query.empty())
          act = v;
        else
          logged.query.emplace_back(k, v);
      }
    }
    // A query without a leading act leaves a bare "?" in the path: "a.php?x=1" is logged, and
    // looked up as a route, as "a.php?". Files are looked up by the path without it.
    logged.path = question == std::string::npos ? path : path + "?" + (act.empty() ? "" : "act=" + act);
    logged.contentType = req.get_header_value("Content-Type");
    logged.range = req.get_header_value("Range");
    if (req.method == "POST") logged.body = ParseForm(req.body);

    std::string key = logged.host + " " + logged.path;
    // Both are copied out under the lock, so the route's handler runs unlocked and may itself call
    // On or Log without a deadlock.
    std::optional<Route> route;
    std::optional<std::string> file;
    {
      std::lock_guard lock(mutex_);
      if (auto it = routes_.find(key); it != routes_.end()) route = it->second;
      if (auto it = files_.find(logged.host + " " + path); it != files_.end()) file = it->second;
    }
    // The signature: every value but "sign", sorted by key, then the key.
    if (route) {
      // A repeated name keeps its last value, and a signedBody field replaces a query value of the
      // same name.
      std::map<std::string, std::string> signedValues;
      std::string sign;
      for (auto& [k, v] : logged.query) {
        if (k == "sign")
          sign = v;
        else if (k != "sip")  // the game server's address follows the endpoint, unsigned
          signedValues[k] = v;
      }
      for (const std::string& name : route->signedBody)
        for (auto& [k, v] : logged.body)
          if (k == name) signedValues[k] = v;
      // Only values are joined, with no separator: b=2&a=1 is signed as "12" followed by the key.
      std::string text;
      for (auto& [k, v] : signedValues) text += v;
      logged.signatureValid = !sign.empty() && Md5(text + key_) == sign;
    }
    {
      // Logged before any fault or refusal, so failed requests show up too. Without a route
      // signatureValid stays false, even for a file that is served.
      std::lock_guard lock(mutex_);
      log_.push_back(logged);
    }
    // A fault is used up even when the request would have ended in 404 or 403. For a file with a
    // query, the second lookup lets a fault name the plain path.
    std::optional<Fault> fault = TakeFault(logged.path);
    if (!fault && file) fault = TakeFault(path);
    Fault f = fault.value_or(Fault{});
    // The delay comes first, so it can be combined with a drop or a status.
    if (f.delayMs > 0) SleepMs(f.delayMs);
    if (f.drop) {
      // Promises 64 bytes, then fails before sending any, which breaks the connection.
      res.set_content_provider(64, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    if (f.status) {
      res.status = f.status;
      res.set_content("fault", "text/plain");
      return;
    }
    // Files come before routes and need no signature.
    if (file) {
      const std::string& bytes = *file;
      auto serve = [this, &res, &f](std::string body, int status, const std::string& contentRange) {
        res.status = status;
        if (!contentRange.empty()) res.set_header("Content-Range", contentRange);
        if (f.stallAfter >= 0) {
          // The provider runs after this handler has returned, so it shares ownership of the body
          // and holds its own copy of sent.
          auto shared = std::make_shared<std::string>(std::move(body));
          size_t sent = std::min(shared->size(), static_cast<size_t>(f.stallAfter));
          // The full length is announced, so a client given 10 of 100 bytes keeps waiting for the
          // rest.
          res.set_content_provider(shared->size(), "application/octet-stream",
                                   [this, shared, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset < sent)
                                       return sink.write(shared->data() + offset, sent - offset);
                                     SleepMs(10 * 60 * 1000);  // until the server stops
                                     return false;
                                   });
        } else if (f.noContentLength) {
          auto shared = std::make_shared<std::string>(std::move(body));
          res.set_chunked_content_provider("application/octet-stream",
                                           [shared](size_t offset, httplib::DataSink& sink) {
                                             if (offset < shared->size())
                                               sink.write(shared->data() + offset, shared->size() - offset);
                                             // With no length sent, this end mark is how the
                                             // client learns that the body is complete.
                                             sink.done();
                                             return true;
                                           });
        } else {
          res.set_content(std::move(body), "application/octet-stream");
        }
      };
      // -1 marks a bound that was not given: "bytes=5-" leaves end at -1, meaning the last byte.
      // "bytes=-5" reads as a negative start and gets the whole file with 200.
      long long start = -1, end = -1;
      if (!f.ignoreRange && !logged.range.empty() &&
          std::sscanf(logged.range.c_str(), "bytes=%lld-%lld", &start, &end) >= 1 && start >= 0) {
        long long size = static_cast<long long>(bytes.size());
        // For a 10-byte file "bytes=4-99" is cut to 4-9 and sends 6 bytes.
        if (end < 0 || end >= size) end = size - 1;
        if (start >= size) {
          res.status = 416;
          return;
        }
        serve(bytes.substr(start, end - start + 1), 206,
              "bytes " + std::to_string(start) + "-" + std::to_string(end) + "/" + std::to_string(size));
        return;
      }
      serve(bytes, 200, "");
      return;
    }
    if (!route) {
      res.status = 404;
      res.set_content("no such endpoint", "text/plain");
      return;
    }
    if (!logged.signatureValid) {
      res.status = 403;
      res.set_content("bad signature", "text/plain");
      return;
    }
    if (f.noBody) {
      res.status = 200;
      return;
    }
    nlohmann::json reply = route->handler(logged);
    if (f.wrongEcho && reply.is_object()) {
      // The number 12 is echoed as the string "129".
      if (reply.contains("t")) reply["t"] = reply["t"].dump() + "9";
      if (reply.contains("cid")) reply["cid"] = reply["cid"].dump() + "9";
    }
    // The handler has already run, so its side effects happen even when rawPayload replaces its
    // reply.
    std::string payload = f.rawPayload.empty() ? reply.dump() : f.rawPayload;
    std::string time = logged.Value("time");
    if (route->signing == Signing::Cached) {
      // Escaped before the digest is taken, so the digest covers the text as sent.
      payload = Escape(payload);
      time = "0";
    }
    std::string digest = Md5(payload + time + key_);
    if (f.badDigest) digest = Md5(payload + time + key_ + "x");
    if (f.upperDigest) std::transform(digest.begin(), digest.end(), digest.begin(), ::toupper);
    std::string text = payload + "|&&|" + digest;
    if (f.threePieces) text += "|&&|extra";
    res.set_content(text, "text/plain; charset=utf-8");
  };
  server.Post(".*", handle);
  server.Get(".*", handle);
  // Bound here, not on the thread, so that the port is known and a failure reaches the caller.
  port_ = server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the loopback backend cannot bind a port");
  thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// stopped_ must be set first: a stalled reply may sleep for ten minutes, and the join would wait
// for it.
BackendServer::~BackendServer() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopping_.notify_all();
  impl_->server.stop();
  if (thread_.joinable()) thread_.join();
}

std::string BackendServer::baseUrl() const {
  return "http://localhost:" + std::to_string(port_);
}

std::string BackendServer::numericBaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

// The path must match the logged form, act included. Registering the same host and path again
// replaces the route.
void BackendServer::On(const std::string& host, const std::string& path, Handler handler, Signing signing,
                       std::vector<std::string> signedBody) {
  std::lock_guard lock(mutex_);
  routes_[host + " " + path] = Route{std::move(handler), signing, std::move(signedBody)};
}

void BackendServer::ServeFile(const std::string& host, const std::string& path, std::string bytes) {
  std::lock_guard lock(mutex_);
  files_[host + " " + path] = std::move(bytes);
}

void BackendServer::AddFault(const std::string& path, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_.emplace_back(path, fault);
}

void BackendServer::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

// The earliest added match wins, and an empty path matches any request. With times at 2 the fault
// serves two requests and is then erased; at -1 it stays until ClearFaults.
std::optional<BackendServer::Fault> BackendServer::TakeFault(const std::string& path) {
  std::lock_guard lock(mutex_);
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (!it->first.empty() && it->first != path) continue;
    Fault fault = it->second;
    if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    return fault;
  }
  return std::nullopt;
}

void BackendServer::SleepMs(int ms) {
  std::unique_lock lock(mutex_);
  // The wait releases the mutex, so other requests go on meanwhile. It returns at once if the
  // server has already stopped.
  stopping_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopped_; });
}

std::vector<BackendServer::Request> BackendServer::Log() const {
  std::lock_guard lock(mutex_);
  return log_;
}

std::vector<BackendServer::Request> BackendServer::LogOf(const std::string& path) const {
  std::lock_guard lock(mutex_);
  std::vector<Request> out;
  for (const Request& r : log_)
    if (r.path == path) out.push_back(r);
  return out;
}

void BackendServer::ClearLog() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

}  // namespace testing_support
