#pragma once
// How the simulated SDK behaves: a small JSON settings file (--sdk-config FILE), changed at
// run time by tests and by the driver's "sdk SETTING VALUE". The defaults are a friendly
// device: the start-up answer half a second after the request, every advertisement ready, each
// advertisement closing itself after three seconds, payments and logins that succeed.
//
// File form, every member optional:
//   { "organic": false, "network": "Ad Net 1", "adDuration": -1,
//     "ready": { "UIGame_Next_IntAd_Success": false }, "locale": "de-AT" }
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk_sim {

struct Settings {
  // The start-up answer.
  std::string adid = "a1b2c3d4-0000-4000-8000-5e1f00000001";
  bool organic = true;
  std::optional<std::string> network = std::string("Organic");  // none: the SDK passes a null text
  std::string adgroup;
  double attributionDelay = 0.5;  // seconds after the request; negative: the SDK never answers

  // Advertisements. Readiness per placement key, else by kind.
  bool interstitialReady = true;
  bool rewardedReady = true;
  bool openAdReady = true;
  std::map<std::string, bool> ready;
  double adDuration = 3;          // seconds an ad shows before closing itself; negative: until closed
  bool rewardOnClose = true;      // a rewarded video that closes by itself was watched to the end
  bool rewardWithRevenue = true;  // onReward(revenue); false: onReward() without revenue
  double rewardRevenue = 0.01;

  // Payments: "ok" (the order's product), "fail" (payErrorCode), or "manual" (pay-ok / pay-fail).
  std::string payResult = "ok";
  double payDelay = 1;
  int payErrorCode = 1;
  std::string payErrorMessage = "payment cancelled";

  // Login.
  bool loginOk = true;
  std::string loginUid = "sim-user-1";
  int loginErrorCode = -1;
  double loginDelay = 0.5;

  // Cash-out and offerwall.
  bool cashOutOk = true;
  std::string cashOutList = "[]";  // the bare JSON array the SDK hands over, as text
  int offerwallCredits = 0;
  double answerDelay = 0.2;  // seconds for the small answers (cash-out, offerwall)

  // The device's locale tag (BCP 47, "de-AT").
  std::string locale = "en-US";

  // Lockstep: the SDK's thread runs only while Advance waits for it, so runs are repeatable.
  // Free-running: it runs as soon as a task is due.
  bool lockstep = true;

  // Sets one setting from its text ("true", "2.5", "Ad Net 1"; "null" for no network);
  // "ready.KEY" sets one placement's readiness. std::invalid_argument for an unknown name or
  // a value of the wrong kind.
  void Set(const std::string& name, const std::string& value);
  // Whether an advertisement of this kind is ready for the key.
  bool IsReady(const std::string& key, bool kindReady) const;
  // The names Set accepts.
  static std::vector<std::string> Names();
};

// Reads a settings file over the defaults; std::runtime_error naming the file and the member
// for an unreadable file, malformed JSON, an unknown member or a value of the wrong kind.
Settings LoadSettings(const std::string& path);
// The same from JSON text; `source` names it in errors.
Settings ParseSettings(const std::string& json, const std::string& source = "settings");

}  // namespace sdk_sim
