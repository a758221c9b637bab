#pragma once
// Host names are looked up apart from the transfers: each lookup runs on a thread of its own
// and the frame only asks whether it has finished, so neither a frame nor dropping a request
// ever waits on a slow name server. A dropped lookup is simply forgotten; its thread ends on
// its own once the system answers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NameLookup {
 public:
  // The numeric addresses of a host name ("93.184.216.34", "2606:2800::1"), or an error text.
  struct Answer {
    std::vector<std::string> addresses;
    std::string error;
  };
  using Resolver = std::function<Answer(const std::string& host)>;

  // Starts looking up `host` (a name, not a numeric address) on its own thread, which calls
  // `answered` (if given) once the answer can be read.
  static std::shared_ptr<NameLookup> Start(const std::string& host, std::function<void()> answered = {});
  // Not yet finished, or its answer.
  bool done() const;
  // Valid once done.
  const Answer& answer() const;

  // True when `host` is `domain` or a name under it ("api.example.org" in "example.org", not
  // ".example.org"); both as written, in the same case.
  static bool InDomain(const std::string& host, const std::string& domain);
  // "localhost" and names under it answer the loopback addresses without asking the system.
  static bool IsLoopbackName(const std::string& host);
  static bool IsNumericAddress(const std::string& host);
  // A numeric address as a URL's host writes it: "[::1]" for IPv6, the address itself otherwise.
  static std::string AsUrlHost(const std::string& address);

  // The system's resolver (getaddrinfo); tests put a slow one in its place.
  static Answer SystemResolve(const std::string& host);
  static void SetResolver(Resolver resolver);
  static void ResetResolver();

  struct State;
  explicit NameLookup(std::shared_ptr<State> state) : state_(std::move(state)) {}

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
