/*
 * Times stretches of code with one stopwatch shared by all callers, which Watch reads and restarts
 * in a single step under its lock.
 */
#include "game/core/quarnel_fw_tool.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace QuarnelFW {
namespace {

struct Stopwatch {
  std::mutex mutex;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Created when the helpers are first used.
Stopwatch& Sw() {
  static Stopwatch sw;
  return sw;
}

}  // namespace

int64_t Tool::Watch(const std::string& msg, int64_t cost) {
  Stopwatch& sw = Sw();
  std::lock_guard lock(sw.mutex);
  auto now = std::chrono::steady_clock::now();
  int64_t elapsed = 0;
  if (!msg.empty()) {
    elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - sw.started).count();
    // The limit is exclusive: with a cost of 50, 50 ms stays silent and 51 ms is logged.
    if (elapsed > cost)
      engine::Log::Info(msg + " total: " + engine::ToText(static_cast<long long>(elapsed)) + " ms");
  }
  // Restarting from the measured instant counts the logging time towards the next lap.
  sw.started = now;
  return elapsed;
}

}  // namespace QuarnelFW
