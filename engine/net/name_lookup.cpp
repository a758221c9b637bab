/*
 * Resolves host names on detached threads, so a caller can check for the answer instead of
 * blocking. Start returns a lookup that shares a State with its thread; the thread stores the
 * answer, sets done and then calls the callback. The resolver is replaceable under a mutex, and
 * loopback names are answered at once without it.
 */
#include "engine/net/name_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>

namespace engine {

struct NameLookup::State {
  std::atomic<bool> done{false};
  Answer answer;  // written once by the lookup thread before `done`
};

namespace {

std::mutex resolverMutex;
// Returns a reference to shared state: hold resolverMutex while using it.
NameLookup::Resolver& CurrentResolver() {
  static NameLookup::Resolver resolver = &NameLookup::SystemResolve;
  return resolver;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// For domain "example.org" (11 characters), "api.example.org" has a dot at 15 - 11 - 1 = 3 and
// matches; "badexample.org" has "d" at 2 and does not. Case counts, so IsLoopbackName lowers the
// name first.
bool NameLookup::InDomain(const std::string& host, const std::string& domain) {
  if (host.size() == domain.size()) return host == domain;
  return host.size() > domain.size() + 1 && host[host.size() - domain.size() - 1] == '.' &&
         host.compare(host.size() - domain.size(), domain.size(), domain) == 0;
}

bool NameLookup::IsLoopbackName(const std::string& host) {
  std::string name = Lower(host);
  // A fully qualified name may end in a dot: "LocalHost." counts as loopback too.
  if (!name.empty() && name.back() == '.') name.pop_back();
  return InDomain(name, "localhost");
}

bool NameLookup::IsNumericAddress(const std::string& host) {
  unsigned char buffer[sizeof(in6_addr)];
  return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

// Returns either at least one address or an error text. Addresses keep the system's order, without
// duplicates.
NameLookup::Answer NameLookup::SystemResolve(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type, getaddrinfo may list the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int status = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  Answer answer;
  if (status != 0) {
    answer.error = "could not resolve host " + host + ": " + gai_strerror(status);
    return answer;
  }
  for (addrinfo* at = found; at; at = at->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* address =
        at->ai_family == AF_INET
            ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(at->ai_addr)->sin_addr)
            : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(at->ai_addr)->sin6_addr);
    if ((at->ai_family == AF_INET || at->ai_family == AF_INET6) &&
        inet_ntop(at->ai_family, address, text, sizeof text) &&
        std::find(answer.addresses.begin(), answer.addresses.end(), text) == answer.addresses.end())
      answer.addresses.push_back(text);
  }
  freeaddrinfo(found);
  if (answer.addresses.empty()) answer.error = "could not resolve host " + host + ": no address";
  return answer;
}

void NameLookup::SetResolver(Resolver resolver) {
  std::lock_guard lock(resolverMutex);
  CurrentResolver() = std::move(resolver);
}

void NameLookup::ResetResolver() {
  SetResolver(&NameLookup::SystemResolve);
}

std::string NameLookup::AsUrlHost(const std::string& address) {
  return address.find(':') == std::string::npos ? address : "[" + address + "]";
}

std::shared_ptr<NameLookup> NameLookup::Start(const std::string& host, std::function<void()> answered) {
  auto state = std::make_shared<State>();
  if (IsLoopbackName(host)) {
    state->answer.addresses = {"127.0.0.1", "::1"};
    state->done = true;
    return std::make_shared<NameLookup>(state);
  }
  Resolver resolver;
  {
    // Copied under the lock but run without it, so a slow lookup holds up neither SetResolver nor
    // other lookups.
    std::lock_guard lock(resolverMutex);
    resolver = CurrentResolver();
  }
  // Detached: nobody waits for it; it holds its own share of the state.
  std::thread([state, resolver = std::move(resolver), host, answered = std::move(answered)] {
    Answer answer = resolver(host);
    state->answer = std::move(answer);
    // The release pairs with the acquire in done(): whoever reads true also sees the whole answer.
    // The callback comes last, so whoever it wakes finds the lookup done.
    state->done.store(true, std::memory_order_release);
    if (answered) answered();
  }).detach();
  return std::make_shared<NameLookup>(state);
}

bool NameLookup::done() const {
  return state_->done.load(std::memory_order_acquire);
}

// Takes no lock: read it once done() has returned true, as the thread may still be writing before
// that.
const NameLookup::Answer& NameLookup::answer() const {
  return state_->answer;
}

}  // namespace engine
