#pragma once
// The error guard: every call from the engine into game code goes through Guard, so that an
// error in one hook, callback or sequence step is logged and the frame goes on.
#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// Raised when code dereferences a handle whose object has been destroyed, or an empty one.
struct NullReferenceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Logs the exception in flight as an Exception entry; `where` names the boundary.
void LogCurrentException(const std::string& where);

// Runs f and reports any error at this boundary. Returns false when f failed.
template <class F>
bool Guard(const std::string& where, F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (...) {
    LogCurrentException(where);
    return false;
  }
}

// The same for a boundary crossed every frame: `where()` names it only when f failed, so no
// name is built while all goes well.
template <class Where, class F>
requires std::is_invocable_r_v<std::string, Where&>
bool Guard(Where&& where, F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (...) {
    LogCurrentException(where());
    return false;
  }
}

}  // namespace engine
