/*
 * Rethrows the exception in flight to read its message, so it must be called from within a catch
 * block.
 */
#include "engine/core/guard.h"

#include <typeinfo>

namespace engine {

void LogCurrentException(const std::string& where) {
  std::string message;
  try {
    throw;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown error";
  }
  Log::Exception(message, "at " + where);
}

}  // namespace engine
