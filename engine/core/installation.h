#pragma once
// Installing something into the engine (a frame hook, a backend, a world raycaster) returns an
// Installation: while it lives the thing stays installed, and its end takes it out again and
// puts back what was there before. Ending it after the engine or the slot has gone is safe.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class [[nodiscard]] Installation {
 public:
  Installation() = default;
  explicit Installation(std::function<void()> restore) : restore_(std::move(restore)) {}
  Installation(Installation&& other) noexcept : restore_(std::exchange(other.restore_, nullptr)) {}
  Installation& operator=(Installation&& other) noexcept {
    if (this != &other) {
      Restore();
      restore_ = std::exchange(other.restore_, nullptr);
    }
    return *this;
  }
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;
  ~Installation() { Restore(); }

  // Takes the thing out now (once; later calls do nothing).
  void Restore() {
    if (auto restore = std::exchange(restore_, nullptr)) restore();
  }
  bool installed() const { return restore_ != nullptr; }

 private:
  std::function<void()> restore_;
};

// Where a backend is plugged in: the newest installation that still lives is current; when
// none lives, the fallback is. Installations may end in any order.
template <class T>
class BackendSlot {
 public:
  explicit BackendSlot(T fallback = T{}) : state_(std::make_shared<State>()) {
    state_->fallback = std::move(fallback);
  }

  const T& current() const { return state_->stack.empty() ? state_->fallback : state_->stack.back().second; }

  Installation Install(T value) {
    int id = state_->nextId++;
    state_->stack.emplace_back(id, std::move(value));
    return Installation([weak = std::weak_ptr<State>(state_), id] {
      auto state = weak.lock();
      if (!state) return;
      auto& stack = state->stack;
      auto it =
          std::find_if(stack.begin(), stack.end(), [id](const auto& entry) { return entry.first == id; });
      if (it == stack.end()) return;
      // Moved out before the erase: ending a backend may call back into the slot.
      [[maybe_unused]] T ending = std::move(it->second);
      stack.erase(it);
    });
  }

 private:
  struct State {
    T fallback{};
    std::vector<std::pair<int, T>> stack;
    int nextId = 1;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
