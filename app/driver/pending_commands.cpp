// Commands of the driver whose subject is not part of the build yet answer
// "not available yet"; each module's own command file replaces its entries.
#include "app/driver/driver.h"

namespace driver {
namespace {

[[maybe_unused]] const bool registered = [] {
  for (const char* name : {"tap", "tapworld", "drag", "type", "print-screens", "print-save", "print-state",
                           "print-sdk", "print-events", "sdk", "online", "screenshot"}) {
    RegisterPlaceholder(name);
  }
  return true;
}();

}  // namespace
}  // namespace driver
