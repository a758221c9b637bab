// A producer thread queues names and callbacks while the main thread drains frame by frame.
// This suite also runs under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "game/core/event_manager.h"

namespace {

struct Counter {
  std::vector<std::string> seen;
  void OnName() { seen.push_back("name"); }
};

TEST(EventQueueThreaded, ProducerQueuesWhileFramesDrain) {
  EventManager::RemoveAllEvents();
  EventManager::ClearQueues();
  engine::Log::SetEchoEnabled(false);
  Counter counter;
  EventManager::AddEvent("Tick", &counter, &Counter::OnName);

  constexpr int kItems = 400;
  std::vector<int> callbackOrder;  // main thread only
  std::atomic<bool> done{false};
  std::thread producer([&] {
    for (int i = 0; i < kItems; ++i) {
      EventManager::MainThreadDispatchEvent("Tick");
      // The callback is queued here but runs on the main thread inside MainThreadCall, so the
      // vector needs no lock; i is copied because the loop moves on.
      EventManager::Dispatch([&callbackOrder, i] { callbackOrder.push_back(i); });
      // Gives way at i = 0, 16, 32 and so on, so that draining can overlap with queueing.
      if (i % 16 == 0) std::this_thread::yield();
    }
    done = true;
  });
  int frames = 0;
  // done is read first: once it is true, all items have been queued, so two zero counts after it
  // mean that nothing is left.
  while (!done || EventManager::QueuedNameCount() > 0 || EventManager::QueuedCallbackCount() > 0) {
    size_t before = callbackOrder.size();
    EventManager::MainThreadCall();
    EXPECT_LE(callbackOrder.size() - before, 5u);
    ++frames;
  }
  producer.join();
  EventManager::MainThreadCall();

  EXPECT_EQ(counter.seen.size(), static_cast<size_t>(kItems));
  ASSERT_EQ(callbackOrder.size(), static_cast<size_t>(kItems));
  for (int i = 0; i < kItems; ++i) EXPECT_EQ(callbackOrder[i], i);
  // A call runs at most five callbacks, so 400 of them need at least 80 frames.
  EXPECT_GE(frames, kItems / 5);
  EventManager::RemoveAllEvents();
  engine::Log::SetEchoEnabled(true);
}

}  // namespace
