/*
 * Sends each log entry to stderr, if it is severe enough, and then to the registered hooks. The
 * helpers for the single kinds all end in Write, which echoes and copies the hook list under the
 * mutex, then calls the copies after releasing it. Settings and hooks live in one shared state,
 * created on first use.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Ranks the kinds for the echo filter, because the enum's numbers are not in order of severity:
// Exception is 4 but ranks with Error.
int Severity(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception:
    case LogType::Assert:
      return 3;
    case LogType::Warning:
      return 2;
    case LogType::Log:
      return 1;
  }
  return 1;
}

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Hook> hooks;
  int nextId = 1;
  int echoSeverity = 2;
  bool echo = true;
  LogState() {
    // Read once, when the state is first used. Any value other than "all" or "none" leaves the
    // defaults in place, and later calls to the setters override it.
    if (const char* env = std::getenv("LUNCHBOX_LOG")) {
      if (std::strcmp(env, "all") == 0) echoSeverity = 1;
      if (std::strcmp(env, "none") == 0) echo = false;
    }
  }
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

void Log::Write(LogType type, const std::string& message, const std::string& stackTrace) {
  std::map<int, Hook> hooks;
  {
    std::lock_guard lock(State().mutex);
    if (State().echo && Severity(type) >= State().echoSeverity) {
      std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
      if (!stackTrace.empty()) std::fprintf(stderr, "  %s\n", stackTrace.c_str());
    }
    // A snapshot, so changes made while the hooks run apply from the next entry on. A hook removed
    // meanwhile, by another hook or thread, can still get this one, so what it uses must outlive
    // that call.
    hooks = State().hooks;
  }
  // Hooks run outside the lock so that a hook may log or remove itself.
  for (auto& [id, hook] : hooks) {
    try {
      hook(type, message, stackTrace);
    } catch (...) {
      // A failing hook must never take the logger down with it.
    }
  }
}

void Log::Info(const std::string& message) {
  Write(LogType::Log, message);
}
void Log::Warning(const std::string& message) {
  Write(LogType::Warning, message);
}
void Log::Error(const std::string& message) {
  Write(LogType::Error, message);
}
void Log::Exception(const std::string& message, const std::string& stackTrace) {
  Write(LogType::Exception, message, stackTrace);
}
void Log::Assert(bool condition, const std::string& message) {
  if (!condition) Write(LogType::Assert, message);
}

// Ids count upwards and are not reused, and the map is sorted by id, so hooks run in the order
// they were added.
int Log::AddHook(Hook hook) {
  std::lock_guard lock(State().mutex);
  int id = State().nextId++;
  State().hooks[id] = std::move(hook);
  return id;
}

// An unknown or already removed id does nothing.
void Log::RemoveHook(int id) {
  std::lock_guard lock(State().mutex);
  State().hooks.erase(id);
}

// Error, Assert and Exception share one rank, so passing any of them has the same effect.
void Log::SetEchoLevel(LogType leastSevere) {
  std::lock_guard lock(State().mutex);
  State().echoSeverity = Severity(leastSevere);
}

void Log::SetEchoEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().echo = enabled;
}

}  // namespace engine
