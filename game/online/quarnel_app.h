#pragma once
// The game's door to the maker's SDK. Every operation is one static call on the SDK's Java
// class through the Java bridge: a method name and the arguments boxed in a fixed order.
// Answers come back later through listener objects, on the SDK's thread (quarnel_listeners.h).
// All operations are called on the main thread. Nothing is caught: a missing class or method
// reaches the caller as engine::java::JavaException.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/online/quarnel_configs.h"
#include "game/online/quarnel_listeners.h"

namespace QuarnelSDK {

// Level event values, sent by name.
enum class EventValue { ENTER = 0, PASS = 1, FAIL = 2 };
const char* EventValueName(EventValue value);

enum class OfferWallType { Ironsource = 0, Tapjoy = 1 };
enum class CashoutType { Gold = 0, Paypal = 1, Amazon = 2 };

// A payment order as "Pay" receives it.
struct Order {
  std::string productId;     // store product identifier
  std::string devOrderCode;  // the game's own order number (GenerateOrderNo)
  std::string serverName;
  std::string user;
  std::string devParams;

  Order() = default;
  Order(std::string productId, std::string devOrderCode, std::string serverName, std::string user,
        std::string devParams);
  // Compact JSON, one member per field in field order; empty fields are written as "".
  std::string ToJson() const;
};

class QuarnelApp {
 public:
  static constexpr const char* kBridgeClass = "com.quarnel.sdk.QuarnelBridge";

  static void GetInitState(std::shared_ptr<SDKCallbackListener> listener);

  // Analytics.
  static void CustomEvent(const std::string& name, const std::string& value);
  // "LEVEL" events: the entry text is levelName|0|1 (isfirst) or levelName|0|0.
  static void LevelEnter(const std::string& levelName, bool isfirst);
  static void LevelPass(const std::string& levelName);
  static void LevelPass(const std::string& levelName, int data1);

  // Advertisements; the placement key doubles as the analytics name.
  static void ShowRewardVideoAd(const std::string& eventKey, std::shared_ptr<OnRewardListener> listener);
  static bool RewardAdIsReady(const std::string& eventKey);
  static void ShowInterstitialAd(const std::string& eventKey, std::shared_ptr<OnIntersListener> listener);
  static bool InterstitialIsReady(const std::string& eventKey);
  static void ShowInterstitialSafeAd(const std::string& eventKey, std::shared_ptr<OnIntersListener> listener);
  static bool InterstitialSafeIsReady(const std::string& eventKey);
  static void ShowOpenAd();
  static void LoadOpenAd();
  static void CreateBanner(int width, int height, bool isbottom, int margin, int left);
  static void ClearBanner();
  static void showMediationDebugger();

  static void AppReview();
  static void Pay(const Order& order, std::shared_ptr<OnPayListener> listener);
  // The tick count of local now (100 ns since the year 1) followed by a number 0..9998.
  static std::string GenerateOrderNo();

  // Legacy initialisation; the SDK now initialises itself.
  static void Init(const QuarnelConfig& config, std::shared_ptr<SDKCallbackListener> listener);
  static void InitByMAX(const QuarnelConfigMAX& config, std::shared_ptr<SDKCallbackListener> listener);
  static void InitByIS(const QuarnelConfigIS& config, std::shared_ptr<SDKCallbackListener> listener);

  // Cash-out and offerwall.
  static void Cashout(const CashOutData& data, int gold, int days, int watch, double amount,
                      std::shared_ptr<CashoutCallbackListener> listener);
  static void GetGoldCashOut(std::shared_ptr<GetGoldCashOutListener> listener);
  static void PostCashOut(const std::string& account, const std::string& name, const std::string& email,
                          CashoutType cashouttype, double amount);
  static void ShowOfferwall(OfferWallType ty, std::shared_ptr<OnOfferwallListener> listener);
  static void GetOfferwall(OfferWallType ty, std::shared_ptr<OnGetOfferwallListener> listener);

  static void Vibrator(const std::vector<int64_t>& longArray);

  // Login.
  static bool CheckLogin();
  static void Login(bool canClose, std::shared_ptr<OnLoginListener> listener);
  static void GuestLogin(std::shared_ptr<OnLoginListener> listener);
  static void Logout();

  // The country code of the host activity's locale (not the SDK's): possibly empty.
  static std::string GetLocale();

 private:
  static void LevelEvent(const std::string& name, EventValue value);
  static void LevelEvent(const std::string& levelName, EventValue value, int data1);
  static void LevelEvent(const std::string& levelName, EventValue value, int data1, int data2);
};

}  // namespace QuarnelSDK

// Callers name these as the rest of the game does, without the namespace.
using QuarnelSDK::CashOutData;
using QuarnelSDK::OnIntersListener;
using QuarnelSDK::OnPayListener;
using QuarnelSDK::OnRewardListener;
using QuarnelSDK::Order;
using QuarnelSDK::QuarnelApp;
using QuarnelSDK::SDKCallbackListener;
