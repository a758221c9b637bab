// Driver commands that read and script the simulated SDK.
#include "app/driver/arguments.h"
#include "app/driver/driver.h"
#include "sdk/script_command.h"
#include "sdk/simulated_sdk.h"

namespace driver {
namespace {

// Looks up the running instance at each use instead of keeping a pointer, so a command given
// without an SDK fails with an error and does not dereference null.
sdk_sim::SimulatedSdk& Sdk() {
  auto* sdk = sdk_sim::SimulatedSdk::Current();
  if (!sdk) throw CommandError("the simulated SDK is not running");
  return *sdk;
}

void PrintCalls(Driver& d, const Args&) {
  for (auto& line : Sdk().CallLines()) d.out() << line << "\n";
}

void PrintEvents(Driver& d, const Args&) {
  for (auto& line : Sdk().EventLines()) d.out() << line << "\n";
}

void Script(Driver& d, const Args& a) {
  // Standard exceptions from the script command leave as CommandError with their text kept, so a
  // mistyped setting is reported in the same way as the other command errors.
  try {
    // The arguments are joined again because the SDK parses the line itself, for example "pay-ok
    // ID" without the leading "sdk".
    sdk_sim::RunScriptCommand(Sdk(), Joined(a, 0));
  } catch (const std::exception& e) {
    throw CommandError(e.what());
  }
  // The game hears the answer in the next frame.
  d.Frames(1);
}

const bool registered = RegisterCommands({
    {"print-sdk", "", "prints every SDK call so far, one \"method arg…\" a line", 0, 0, PrintCalls},
    {"print-events", "", "prints every analytics event so far, one \"name=value\" a line", 0, 0, PrintEvents},
    {"sdk", "SETTING VALUE | close-ad | reward | pay-ok ID | pay-fail CODE", "scripts the simulated SDK", 1,
     kAnyCount, Script},
});

}  // namespace
}  // namespace driver
