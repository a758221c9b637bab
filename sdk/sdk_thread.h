#pragma once
// The SDK's own thread: a std::thread that runs timed tasks by the SDK's clock. The clock moves
// only through Advance (the game's frame time, or a test's explicit step), so runs repeat.
//
// Lockstep mode: tasks run only while Advance waits for them; when Advance returns, every task
// due by the new time has run on the SDK's thread, in deadline order (ties in posting order),
// including tasks that those tasks posted. Free-running mode: a task runs as soon as it is due
// and Advance does not wait. An error in a task is logged and dropped.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace sdk_sim {

class SdkThread {
 public:
  explicit SdkThread(bool lockstep = true);
  ~SdkThread();  // drops the tasks still waiting and joins the thread
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  // Runs `task` on the SDK's thread once the clock reaches now + delaySeconds.
  void Post(double delaySeconds, std::function<void()> task);
  // Moves the clock on (never from the SDK's thread); in lockstep, waits as described above.
  void Advance(double seconds);
  // Waits until no due task is waiting or running (free-running mode; lockstep needs none).
  void WaitIdle();

  double Now() const;
  size_t PendingCount() const;
  bool IsSdkThread() const { return std::this_thread::get_id() == thread_.get_id(); }
  void SetLockstep(bool lockstep);

 private:
  void Run();
  bool HasDueTask() const;  // under mutex_

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::multimap<std::pair<double, uint64_t>, std::function<void()>> tasks_;
  uint64_t nextSequence_ = 0;
  double now_ = 0;
  bool lockstep_;
  bool pumping_ = false;  // an Advance is waiting (lockstep)
  bool running_ = false;  // a task runs now
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace sdk_sim
