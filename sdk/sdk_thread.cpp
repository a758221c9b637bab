/*
 * Keeps tasks in a map sorted by due time and posting number and runs them one at a time on its
 * own thread. Callers change the clock, flags and map under one mutex, then signal wake_. Run
 * takes the earliest due task and signals idle_ once nothing more is due, which ends the waits in
 * Advance and WaitIdle.
 */
#include "sdk/sdk_thread.h"

#include <stdexcept>

#include "engine/core/guard.h"

namespace sdk_sim {

SdkThread::SdkThread(bool lockstep) : lockstep_(lockstep) {
  thread_ = std::thread([this] { Run(); });
}

SdkThread::~SdkThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
  tasks_.clear();  // what the dropped tasks hold goes after the thread, outside the lock
}

void SdkThread::Post(double delaySeconds, std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    // At clock 2, a delay of 0.5 gives 2.5 and a delay of -1 gives 2.
    double due = now_ + (delaySeconds > 0 ? delaySeconds : 0);
    tasks_.emplace(std::make_pair(due, nextSequence_++), std::move(task));
  }
  wake_.notify_all();
}

bool SdkThread::HasDueTask() const {
  return !tasks_.empty() && tasks_.begin()->first.first <= now_;
}

void SdkThread::Advance(double seconds) {
  if (IsSdkThread()) throw std::logic_error("the SDK's clock cannot be advanced from the SDK's thread");
  std::unique_lock lock(mutex_);
  if (seconds > 0) now_ += seconds;
  // With nothing due the SDK's thread would only wake to sleep again: most frames wake nobody.
  if (!HasDueTask() && !running_) return;
  if (!lockstep_) {
    lock.unlock();
    wake_.notify_all();
    return;
  }
  pumping_ = true;
  wake_.notify_all();
  // A running task has already left the map, so both conditions count; a zero-delay task it posts
  // prolongs this wait.
  idle_.wait(lock, [this] { return !running_ && !HasDueTask(); });
  pumping_ = false;
}

void SdkThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  // In lockstep a due task stays queued until an Advance sets pumping_, so waiting here could
  // block forever.
  if (lockstep_) return;
  idle_.wait(lock, [this] { return !running_ && !HasDueTask(); });
}

double SdkThread::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

size_t SdkThread::PendingCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

void SdkThread::SetLockstep(bool lockstep) {
  {
    std::lock_guard lock(mutex_);
    lockstep_ = lockstep;
  }
  wake_.notify_all();
}

void SdkThread::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stop_ || (HasDueTask() && (pumping_ || !lockstep_)); });
    if (stop_) return;
    auto first = tasks_.begin();
    std::function<void()> task = std::move(first->second);
    tasks_.erase(first);
    running_ = true;
    // The mutex is not recursive, so a task calling Post or Now would deadlock if it were still
    // held.
    lock.unlock();
    engine::Guard("SDK thread task", task);
    task = nullptr;  // release what the task held before reporting idle
    lock.lock();
    running_ = false;
    if (!HasDueTask()) idle_.notify_all();
  }
}

}  // namespace sdk_sim
