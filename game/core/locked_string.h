/*
 * Guards one string with a mutex: reading copies it out and writing moves a new value in, both
 * under the lock, so no caller ever holds a reference into it.
 */
#pragma once
// A string that one thread writes while another reads it.
#include <mutex>
#include <string>

class LockedString {
 public:
  LockedString() = default;
  explicit LockedString(std::string value) : value_(std::move(value)) {}

  std::string Get() const {
    std::lock_guard lock(mutex_);
    return value_;
  }
  void Set(std::string value) {
    std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }
  LockedString& operator=(std::string value) {
    Set(std::move(value));
    return *this;
  }
  operator std::string() const { return Get(); }

 private:
  mutable std::mutex mutex_;
  std::string value_;
};
