/*
 * Tells the time either from the system clock or from a fixed value that tests can set and
 * advance. The current time comes from UnixSecondsPrecise, while the conversions to and from local
 * time use the fixed zone offset if there is one, else the system's zone. One mutex guards this
 * state.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  bool fixed = false;
  double fixedSeconds = 0;
  std::optional<int> offset;
};

State& S() {
  static State s;
  return s;
}

// std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
LocalTime FromTm(const std::tm& tm, int offset) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, offset};
}

}  // namespace

double Clock::UnixSecondsPrecise() {
  std::lock_guard lock(S().mutex);
  if (S().fixed) return S().fixedSeconds;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::UnixSeconds() {
  return static_cast<int64_t>(UnixSecondsPrecise());
}

LocalTime Clock::ToLocal(int64_t unixSeconds) {
  std::optional<int> offset;
  {
    std::lock_guard lock(S().mutex);
    offset = S().offset;
  }
  std::tm tm{};
  if (offset) {
    // Shifting first and then reading the result as UTC gives local fields: second 0 with an
    // offset of 3600 reads 01:00:00.
    std::time_t shifted = static_cast<std::time_t>(unixSeconds + *offset);
    gmtime_r(&shifted, &tm);
    return FromTm(tm, *offset);
  }
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  localtime_r(&t, &tm);
  return FromTm(tm, static_cast<int>(tm.tm_gmtoff));
}

LocalTime Clock::Local() {
  return ToLocal(UnixSeconds());
}

std::optional<int64_t> Clock::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  std::optional<int> offset;
  {
    std::lock_guard lock(S().mutex);
    offset = S().offset;
  }
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // The inverse of ToLocal: the fields are read as UTC, then the offset is taken off.
  if (offset) return static_cast<int64_t>(timegm(&tm)) - *offset;
  // A negative value lets mktime work out whether daylight saving applies; 0 would claim standard
  // time.
  tm.tm_isdst = -1;
  std::time_t t = mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return static_cast<int64_t>(t);
}

void Clock::Set(int64_t unixSeconds, std::optional<int> utcOffsetSeconds) {
  std::lock_guard lock(S().mutex);
  S().fixed = true;
  S().fixedSeconds = static_cast<double>(unixSeconds);
  S().offset = utcOffsetSeconds;
}

void Clock::Advance(double seconds) {
  std::lock_guard lock(S().mutex);
  // Does nothing while the system clock is in use.
  if (S().fixed) S().fixedSeconds += seconds;
}

void Clock::UseSystemClock() {
  std::lock_guard lock(S().mutex);
  S().fixed = false;
  S().offset.reset();
}

bool Clock::IsSet() {
  std::lock_guard lock(S().mutex);
  return S().fixed;
}

}  // namespace engine
