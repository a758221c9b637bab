#pragma once
// The wall clock: Unix seconds and local time with its zone offset. Tests and the headless
// driver set it; otherwise it follows the system clock.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct LocalTime {
  int year, month, day, hour, minute, second;
  int utcOffsetSeconds;  // local minus UTC
};

class Clock {
 public:
  static int64_t UnixSeconds();
  static double UnixSecondsPrecise();
  static LocalTime Local();
  static LocalTime ToLocal(int64_t unixSeconds);
  // Unix seconds of a local wall-clock time; nullopt for a time that does not exist.
  static std::optional<int64_t> FromLocal(int year, int month, int day, int hour, int minute, int second);

  // Fixes the clock at a Unix time (it then advances only through Advance). With a zone
  // offset, local time uses that fixed offset instead of the system's time zone.
  static void Set(int64_t unixSeconds, std::optional<int> utcOffsetSeconds = std::nullopt);
  static void Advance(double seconds);
  static void UseSystemClock();
  static bool IsSet();
};

}  // namespace engine
