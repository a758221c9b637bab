#pragma once
// Focus and pause events from the platform (window, simulated SDK), posted from any thread
// and delivered by the engine at the start of the next frame.
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class ApplicationEvents {
 public:
  enum class Kind { Focus, Pause };
  struct Event {
    Kind kind;
    bool value;
  };
  static void PostFocus(bool hasFocus) { Post({Kind::Focus, hasFocus}); }
  static void PostPause(bool paused) { Post({Kind::Pause, paused}); }
  static void Post(Event e) {
    std::lock_guard lock(Mutex());
    Queue().push_back(e);
  }
  static std::vector<Event> Drain() {
    std::lock_guard lock(Mutex());
    return std::exchange(Queue(), {});
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex m;
    return m;
  }
  static std::vector<Event>& Queue() {
    static std::vector<Event> q;
    return q;
  }
};

}  // namespace engine
