// Driver commands that read and script the simulated SDK.
#include "app/driver/driver.h"
#include "sdk/simulated_sdk.h"

namespace driver {
namespace {

sdk_sim::SimulatedSdk& Sdk() {
  auto* sdk = sdk_sim::SimulatedSdk::Current();
  if (!sdk) throw CommandError("the simulated SDK is not running");
  return *sdk;
}

// Script commands act on the SDK's thread; the game hears their answers in the next frames.
void Act(Driver& d, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::logic_error& e) {
    throw CommandError(e.what());
  }
  d.Frames(1);
}

const bool registered = [] {
  RegisterCommand("print-sdk", [](Driver& d, const std::vector<std::string>&) {
    for (auto& line : Sdk().CallLines()) d.out() << line << "\n";
  });
  RegisterCommand("print-events", [](Driver& d, const std::vector<std::string>&) {
    for (auto& line : Sdk().EventLines()) d.out() << line << "\n";
  });
  RegisterCommand("sdk", [](Driver& d, const std::vector<std::string>& a) {
    if (a.empty())
      throw CommandError("usage: sdk SETTING VALUE | close-ad | reward | pay-ok ID | pay-fail CODE");
    const std::string& what = a[0];
    if (what == "close-ad" && a.size() == 1) return Act(d, [] { Sdk().CloseAd(); });
    if (what == "reward" && a.size() == 1) return Act(d, [] { Sdk().GrantReward(); });
    if (what == "pay-ok" && a.size() == 2) return Act(d, [&] { Sdk().PayOk(a[1]); });
    if (what == "pay-fail" && a.size() == 2) {
      int code = 0;
      try {
        code = std::stoi(a[1]);
      } catch (...) {
        throw CommandError("not an error code: " + a[1]);
      }
      return Act(d, [&] { Sdk().PayFail(code); });
    }
    if (a.size() != 2) throw CommandError("usage: sdk SETTING VALUE");
    try {
      Sdk().SetSetting(a[0], a[1]);
    } catch (const std::invalid_argument& e) {
      throw CommandError(e.what());
    }
  });
  return true;
}();

}  // namespace
}  // namespace driver
