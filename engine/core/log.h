#pragma once
// Thread-safe logging with one hook that later code (error upload, tests) subscribes to.
#include <functional>
#include <string>

namespace engine {

// Kinds of log entries; the numbers are fixed (log hooks and stored logs use them).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

class Log {
 public:
  using Hook = std::function<void(LogType, const std::string& message, const std::string& stackTrace)>;

  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Exception(const std::string& message, const std::string& stackTrace = "");
  static void Assert(bool condition, const std::string& message);
  static void Write(LogType type, const std::string& message, const std::string& stackTrace = "");

  // Hooks are called on the thread that logged; they must be thread-safe themselves.
  static int AddHook(Hook hook);
  static void RemoveHook(int id);

  // Entries at or above this severity go to stderr (Error most severe, Log least).
  // Defaults to warnings; LUNCHBOX_LOG=all shows every entry, LUNCHBOX_LOG=none none.
  static void SetEchoLevel(LogType leastSevere);
  static void SetEchoEnabled(bool enabled);
};

}  // namespace engine
