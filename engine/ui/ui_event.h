#pragma once
// A list of listeners called in the order they were added (a control's onClick,
// onValueChanged...). Each listener runs under the error guard, so one failing listener
// does not keep the others from running. Copying a control does not copy its listeners:
// they belong to the code that added them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/guard.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  UIEvent() = default;
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) { return *this; }

  Id AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(Id id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) {
    // Copy: a listener may add or remove listeners.
    auto snapshot = listeners_;
    for (auto& e : snapshot) Guard("UI event listener", [&] { e.fn(args...); });
  }

 private:
  struct Entry {
    Id id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  Id nextId_ = 1;
};

}  // namespace engine
