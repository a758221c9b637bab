#pragma once
// The driver's "sdk …" command, given the words after "sdk":
//   close-ad | reward | pay-ok PRODUCT_ID | pay-fail CODE | SETTING VALUE
// A VALUE may contain blanks ("sdk network Ad Net 1"). Bad usage, an unknown setting or a
// wrong value raises std::invalid_argument; a command with nothing to act on (no ad showing,
// no payment waiting) raises std::logic_error. Either message suits an "error: …" line.
#include <string>

namespace sdk_sim {

class SimulatedSdk;

void RunScriptCommand(SimulatedSdk& sdk, const std::string& arguments);

}  // namespace sdk_sim
