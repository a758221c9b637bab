#pragma once
// The advertising-id line of the settings panels: "ADID:{id}" once the SDK has told the id,
// a placeholder before, so the line never stands empty while the answer is on its way.
#include <string>

#include "engine/ui/text.h"

namespace adid_line {

inline constexpr const char* kPending = "ADID:...";

// The line for the id known now.
std::string Text();

// Writes the line into `text`; true once it shows a known id (nothing left to wait for).
bool Show(engine::Text* text);

}  // namespace adid_line
