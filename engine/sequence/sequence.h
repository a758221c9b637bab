#pragma once
// Timed sequences: C++20 coroutines that a component starts by name and that wait on game
// time, real time, frames or conditions between their steps.
//
//   Sequence Open() {
//     co_await Wait(0.5f);                 // game seconds
//     co_await WaitUntil([&] { return ready; });
//     co_await Blink();                    // another sequence, run to its end
//   }
//   StartSequence(*this, "open", Open());  // any component; a Behaviour says StartSequence("open", Open())
//
// A sequence runs synchronously up to its first wait when it is started; afterwards it is
// resumed from the engine's frame loop right after Update (WaitEndOfFrame: at the end of
// the frame). A wait never resumes in the frame it began, except WaitEndOfFrame. Starting a
// sequence stops the running one of the same name on the same component (an empty name is
// never replaced). Sequences stop when their component is disabled or destroyed and when
// its object is deactivated or destroyed. An error thrown by a step is logged through the
// error guard and ends that sequence only.
//
// A coroutine that is a member function may use its object freely: the object outlives its
// sequences. A lambda coroutine must not capture anything by reference that dies earlier.
//
// A condition that owns something (a handle, a shared pointer captured by value) is made into
// its wait before the co_await, never inside it: GCC 12 destroys a closure that is built
// inside a co_await expression twice, which releases what it owns once too often.
//   WaitAwaiter loaded = WaitUntil([asset] { return asset->ready(); });
//   co_await loaded;
#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class Component;
struct SequenceRun;

class Sequence {
 public:
  struct promise_type {
    SequenceRun* run = nullptr;
    std::coroutine_handle<promise_type> parent;  // the sequence awaiting this one
    std::coroutine_handle<promise_type> child;   // the sequence this one awaits (owned)
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    ~promise_type();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence runs it inside the awaiting one, to its end.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{release()}; }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended sequence waits for.
struct SequenceWait {
  enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double deadline = 0;
  long frame = 0;  // the frame in which the wait began
  std::function<bool()> until;
};

// The awaitable every wait returns.
struct WaitAwaiter {
  SequenceWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

// Game seconds (scaled, standing still while paused): resumes on the first frame at or after
// the deadline.
WaitAwaiter Wait(float seconds);
// Real seconds, whatever the time scale.
WaitAwaiter WaitRealtime(float seconds);
// The next frame.
WaitAwaiter NextFrame();
// The end of this frame, after rendering.
WaitAwaiter WaitEndOfFrame();
// Checked once a frame from the next frame on; resumes in the first frame it holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

// Sequences of any component.
void StartSequence(Component& owner, const std::string& name, Sequence sequence);
void StopSequence(Component& owner, const std::string& name);
void StopAllSequences(Component& owner);
bool IsSequenceRunning(const Component& owner, const std::string& name);

// Delayed calls: run once after `delay` game seconds (or every `interval` seconds), on the
// first frame at or after their time. They survive their component's deactivation (they
// still run while it is inactive) but not its destruction. A name lets callers cancel them.
void Invoke(Component& owner, const std::string& name, std::function<void()> call, float delay);
void InvokeRepeating(Component& owner, const std::string& name, std::function<void()> call, float delay,
                     float interval);
void CancelInvoke(Component& owner, const std::string& name);
void CancelInvoke(Component& owner);
bool IsInvoking(const Component& owner, const std::string& name);

}  // namespace engine
