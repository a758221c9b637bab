// Driver commands that read and script the simulated SDK.
#include "app/driver/driver.h"
#include "sdk/script_command.h"
#include "sdk/simulated_sdk.h"

namespace driver {
namespace {

sdk_sim::SimulatedSdk& Sdk() {
  auto* sdk = sdk_sim::SimulatedSdk::Current();
  if (!sdk) throw CommandError("the simulated SDK is not running");
  return *sdk;
}

const bool registered = [] {
  RegisterCommand("print-sdk", [](Driver& d, const std::vector<std::string>&) {
    for (auto& line : Sdk().CallLines()) d.out() << line << "\n";
  });
  RegisterCommand("print-events", [](Driver& d, const std::vector<std::string>&) {
    for (auto& line : Sdk().EventLines()) d.out() << line << "\n";
  });
  RegisterCommand("sdk", [](Driver& d, const std::vector<std::string>& a) {
    std::string rest;
    for (size_t i = 0; i < a.size(); ++i) rest += (i ? " " : "") + a[i];
    try {
      sdk_sim::RunScriptCommand(Sdk(), rest);
    } catch (const std::exception& e) {
      throw CommandError(e.what());
    }
    // The game hears the answer in the next frame.
    d.Frames(1);
  });
  return true;
}();

}  // namespace
}  // namespace driver
