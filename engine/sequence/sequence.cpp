/*
 * Passes control between the coroutine frames of timed sequences and leaves all scheduling to
 * SequenceRunner. Awaiting a sequence links the two promises and jumps into the child; the child's
 * end jumps back. A wait suspends the innermost frame and stores itself in the shared SequenceRun,
 * from which the runner decides when to resume. The free functions at the end forward to the
 * current engine's runner.
 */
#include "engine/sequence/sequence.h"

#include "engine/core/engine.h"
#include "engine/sequence/sequence_runner.h"

namespace engine {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A nested sequence hands control straight back to the one that awaited it.
  if (auto parent = h.promise().parent) return parent;
  // With no parent, control returns to whoever resumed the sequence. The frame stays suspended at
  // its end, so the runner can still ask done() and read the error.
  return std::noop_coroutine();
}

Sequence::promise_type::~promise_type() {
  // Destroying a stopped root thus frees the whole chain of nested frames.
  if (child) child.destroy();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::NestedAwaiter::await_suspend(Handle parent) noexcept {
  child.promise().parent = parent;
  // The child inherits the run, so a wait at any depth reaches the same scheduler entry.
  child.promise().run = parent.promise().run;
  parent.promise().child = child;
  return child;
}

void Sequence::NestedAwaiter::await_resume() {
  if (!child) return;
  Handle parent = child.promise().parent;
  // The error lives in the child's frame, so it is copied before the frame is destroyed. The
  // parent's link is cleared as well, or its destructor would destroy the child again.
  std::exception_ptr error = child.promise().error;
  parent.promise().child = {};
  child.destroy();
  child = {};
  if (error) std::rethrow_exception(error);
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
  SequenceRun* run = h.promise().run;
  wait.frame = Time::frameCount();
  // Until here the deadline holds a duration, so time counts from the co_await: 0.5 awaited at
  // game time 10 becomes 10.5.
  if (wait.kind == SequenceWait::Kind::GameTime) wait.deadline += Time::time();
  if (wait.kind == SequenceWait::Kind::RealTime) wait.deadline += Time::realtimeSinceStartup();
  run->current = h;
  run->wait = std::move(wait);
}

WaitAwaiter Wait(float seconds) {
  return {{SequenceWait::Kind::GameTime, seconds, 0, {}}};
}
WaitAwaiter WaitRealtime(float seconds) {
  return {{SequenceWait::Kind::RealTime, seconds, 0, {}}};
}
WaitAwaiter NextFrame() {
  return {{SequenceWait::Kind::NextFrame, 0, 0, {}}};
}
WaitAwaiter WaitEndOfFrame() {
  return {{SequenceWait::Kind::EndOfFrame, 0, 0, {}}};
}
WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {{SequenceWait::Kind::Until, 0, 0, std::move(condition)}};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

void StartSequence(Component& owner, const std::string& name, Sequence sequence) {
  SequenceRunner::Get().Start(owner, name, std::move(sequence));
}
void StopSequence(Component& owner, const std::string& name) {
  SequenceRunner::Get().Stop(owner, name);
}
void StopAllSequences(Component& owner) {
  SequenceRunner::Get().StopAll(owner);
}
bool IsSequenceRunning(const Component& owner, const std::string& name) {
  return SequenceRunner::Get().IsRunning(owner, name);
}

void Invoke(Component& owner, const std::string& name, std::function<void()> call, float delay) {
  SequenceRunner::Get().AddCall(owner, name, std::move(call), delay, -1);
}
void InvokeRepeating(Component& owner, const std::string& name, std::function<void()> call, float delay,
                     float interval) {
  // The runner takes a negative interval as a one-shot call, so the value is raised to at least 0.
  SequenceRunner::Get().AddCall(owner, name, std::move(call), delay, std::max(interval, 0.0f));
}
void CancelInvoke(Component& owner, const std::string& name) {
  SequenceRunner::Get().Cancel(owner, &name);
}
void CancelInvoke(Component& owner) {
  SequenceRunner::Get().Cancel(owner, nullptr);
}
bool IsInvoking(const Component& owner, const std::string& name) {
  return SequenceRunner::Get().IsInvoking(owner, name);
}

}  // namespace engine
