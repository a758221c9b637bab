#pragma once
// A multicast callback: an ordered list of handlers called one after another. The SDK's
// listeners hold their callbacks in these; handlers can be added and removed from any thread
// (each change is atomic), and a call runs the handlers as they stood when it began.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

template <class... A>
class Delegate {
 public:
  using Handler = std::function<void(A...)>;

  Delegate() = default;
  explicit Delegate(Handler handler) { Add(std::move(handler)); }
  Delegate(const Delegate&) = delete;
  Delegate& operator=(const Delegate&) = delete;

  // Appends a handler; returns its id for Remove. An empty handler adds nothing (id 0).
  int Add(Handler handler) {
    if (!handler) return 0;
    std::lock_guard lock(mutex_);
    handlers_.push_back({++lastId_, std::make_shared<Handler>(std::move(handler))});
    return lastId_;
  }
  void Remove(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }

  // True when at least one handler is set.
  explicit operator bool() const {
    std::lock_guard lock(mutex_);
    return !handlers_.empty();
  }

  void operator()(A... args) const {
    std::vector<Entry> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    for (auto& e : snapshot) (*e.handler)(args...);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Handler> handler;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> handlers_;
  int lastId_ = 0;
};
