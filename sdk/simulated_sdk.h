#pragma once
// The simulated phone SDK. While it exists, the Java bridge knows the SDK's class
// "com.quarnel.sdk.QuarnelBridge" (every static method the game calls, each checking its
// argument list) and the engine's player class, whose current activity reports the device's
// locale. The SDK answers on a thread of its own (SdkThread) through the listener proxies the
// game hands it, as the real one would: the start-up state, ad readiness, advertisements that
// take the app's focus and pause it while they show, payments, logins, cash-out, offerwall.
//
//   sdk_sim::SimulatedSdk sdk(sdk_sim::LoadSettings("sdk.json"));
//   sdk.FollowEngine(engine);   // the SDK's clock follows each frame's time, paused or not
//
// It logs every call with its boxed arguments (CallLines: "method arg…") and every analytics
// event (EventLines: "name=value"). One exists at a time (Current()).
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/java_bridge.h"
#include "sdk/sdk_thread.h"
#include "sdk/settings.h"

namespace engine {
class Engine;
}

namespace sdk_sim {

inline constexpr const char* kBridgeClass = "com.quarnel.sdk.QuarnelBridge";

struct CallRecord {
  std::string method;
  engine::java::JavaArgs args;
  // "CreateBanner 320 50 false 0 0"; texts in double quotes.
  std::string Line() const;
};

struct AnalyticsEvent {
  std::string kind;  // "CUSTOM" or "LEVEL"
  std::string name;
  std::string value;
  // "name=value" for a custom event, "LEVEL name=value" for a level event.
  std::string Line() const;
};

enum class AdKind { Interstitial, Rewarded, AppOpen };
const char* AdKindName(AdKind kind);

// The advertisement on screen.
struct ShownAd {
  AdKind kind;
  std::string placement;  // the event key; "" for the app-open ad
  double shownAt;         // SDK clock
  double closesAt;        // negative: stays until closed
  bool rewardGranted;
};

struct Banner {
  int width, height;
  bool bottom;
  int margin, left;
};

class SimulatedSdk {
 public:
  explicit SimulatedSdk(Settings settings = {});
  ~SimulatedSdk();
  SimulatedSdk(const SimulatedSdk&) = delete;
  SimulatedSdk& operator=(const SimulatedSdk&) = delete;

  // The SDK that exists, or nullptr.
  static SimulatedSdk* Current();

  // Advances the SDK's clock by each frame's unscaled time, at the start of the frame (also
  // while the app is paused behind an advertisement). Undone when either side goes away.
  void FollowEngine(engine::Engine& engine);
  // Moves the SDK's clock; in lockstep, returns once every answer due by then has run.
  void Advance(double seconds);
  // Runs what is due now (answers to the script commands below, zero-delay answers).
  void RunPending();
  double Now() const { return thread_.Now(); }

  Settings settings() const;
  // The driver's "sdk SETTING VALUE"; std::invalid_argument for a bad name or value.
  void SetSetting(const std::string& name, const std::string& value);

  // Script commands; each runs its answer on the SDK's thread before it returns (lockstep).
  // std::logic_error when there is nothing to act on.
  void CloseAd();                            // closes the shown advertisement
  void GrantReward();                        // the shown rewarded video was earned
  void PayOk(const std::string& productId);  // the oldest waiting payment succeeds
  void PayFail(int errorCode);               // the oldest waiting payment fails

  std::optional<ShownAd> CurrentAd() const;
  std::optional<Banner> CurrentBanner() const;
  bool LoggedIn() const;
  size_t PendingPayments() const;

  std::vector<CallRecord> Calls() const;
  std::vector<std::string> CallLines() const;
  std::vector<AnalyticsEvent> Events() const;
  std::vector<std::string> EventLines() const;
  void ClearLogs();

 private:
  struct State;
  void RegisterClasses();
  void Record(const std::string& method, const engine::java::JavaArgs& args);
  void AddStaticMethods(engine::java::JavaMethods& m);
  void AddAdMethods(engine::java::JavaMethods& m);
  void AddCommerceMethods(engine::java::JavaMethods& m);
  void AnswerStartUp(std::shared_ptr<engine::java::JavaProxy> listener);
  void ShowAd(AdKind kind, const std::string& key, std::shared_ptr<engine::java::JavaProxy> listener);
  void CloseAdOnSdkThread(uint64_t adId, bool watchedToTheEnd);
  void GrantRewardOnSdkThread(uint64_t adId);
  void AnswerPayment(uint64_t paymentId, bool ok, const std::string& productId, int errorCode,
                     const std::string& message);
  void Login(std::shared_ptr<engine::java::JavaProxy> listener);
  // Calls a listener method on the SDK's thread; its failure is the SDK's, logged and dropped.
  static void Notify(const std::shared_ptr<engine::java::JavaProxy>& listener, const std::string& method,
                     const engine::java::JavaArgs& args);

  std::unique_ptr<State> state_;
  SdkThread thread_;
  engine::FrameHook engineHook_;
};

}  // namespace sdk_sim
