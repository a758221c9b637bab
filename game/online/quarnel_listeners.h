#pragma once
// The listener objects the SDK calls back: each implements one of the SDK class's nested Java
// interfaces by method name, and the SDK calls it on its own thread. A listener runs its
// callbacks right there, on the SDK's thread, and then writes its log line; a callback that
// touches game state beyond the attribution values must post its work to the main thread
// (EventManager::Dispatch). No error escapes a listener: each entry point catches, logs and
// drops it.
//
// Listeners are made with Create(callbacks...), which also makes the new listener the newest
// of its kind (instance()), so that it stays referenced while the SDK holds it and another
// platform's native bridge can reach it through the static onIosResult entries; the two
// offerwall listeners keep no newest. What they share is SdkListener (sdk_listener.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/online/delegate.h"
#include "game/online/sdk_listener.h"

namespace QuarnelSDK {

// One cash-out option as the SDK lists it.
struct CashOutData {
  std::string country;
  std::string abbr;
  double amount = 0;
  int gold = 0;
  int days = 0;
  int watch = 0;
  bool operator==(const CashOutData&) const = default;
};

// Reads a bare JSON array from the SDK: the text is wrapped as {"list": <text>}.
template <class T>
struct Response {
  std::vector<T> list;
};

// The JSON text of a cash-out option (keys in field order).
std::string ToJson(const CashOutData& data);
// Reads the SDK's bare array of cash-out options; throws on text that is not such an array.
Response<CashOutData> ReadCashOutList(const std::string& bareArray);

class SDKCallbackListener : public SdkListener<SDKCallbackListener> {
 public:
  static constexpr const char* kInterface = "com.quarnel.sdk.QuarnelBridge$QuarnelBridgeListener";
  using ResultDelegate = std::function<void(const std::string& adid, bool is_organic,
                                            const std::string& network, const std::string& adgroup)>;

  static std::shared_ptr<SDKCallbackListener> Create(ResultDelegate result);

  Delegate<const std::string&, bool, const std::string&, const std::string&> result;

  void onResult(const std::string& adid, bool is_organic, const std::string& network,
                const std::string& adgroup);
  static void onIosResult(const std::string& adid, bool is_organic, const std::string& network,
                          const std::string& adgroup);

 private:
  friend SdkListener;
  explicit SDKCallbackListener(ResultDelegate callback);
};

class OnIntersListener : public SdkListener<OnIntersListener> {
 public:
  static constexpr const char* kInterface = "com.quarnel.sdk.QuarnelBridge$OnInterstitialListener";
  using ResultDelegate = std::function<void()>;

  static std::shared_ptr<OnIntersListener> Create(ResultDelegate result);

  Delegate<> result;

  // The interstitial has closed and the game may go on.
  void onClosed();
  static void onIosResult();

 private:
  friend SdkListener;
  explicit OnIntersListener(ResultDelegate callback);
};

class OnRewardListener : public SdkListener<OnRewardListener> {
 public:
  static constexpr const char* kInterface = "com.quarnel.sdk.QuarnelBridge$OnRewardRevListener";
  using ResultDelegate = std::function<void()>;
  using ResultDelegateReward = std::function<void(double revenue)>;

  // The only way the game makes one: the callback that grants the reward.
  static std::shared_ptr<OnRewardListener> Create(ResultDelegateReward resultReward);

  Delegate<> result;  // set only through its accessor, which nothing uses
  bool hasRevenue = false;
  Delegate<double> resultReward;

  // The video was earned; the game grants only on this form.
  void onReward(double revenue);
  void onReward();
  static void onIosResult();
  static void onIosResult(double revenue);

 private:
  friend SdkListener;
  explicit OnRewardListener(ResultDelegateReward callback);
};

class OnPayListener : public SdkListener<OnPayListener> {
 public:
  static constexpr const char* kInterface = "com.quarnel.sdk.QuarnelBridge$OnPayListener";
  using onPayedDelegate = std::function<void(const std::string& orderCode, const std::string& productId)>;
  using onErrorDelegate = std::function<void(int errorCode, const std::string& errorMsg)>;

  static std::shared_ptr<OnPayListener> Create(onPayedDelegate onPayed, onErrorDelegate onError);

  Delegate<const std::string&, const std::string&> callbackOnPayed;
  Delegate<int, const std::string&> callbackOnError;

  void onPayed(const std::string& orderCode, const std::string& productId);
  void onError(int errorCode, const std::string& errorMsg);
  // An order code of "-2" is a failure, with the product id as its message.
  static void onIosResult(const std::string& orderCode, const std::string& productId);

 private:
  friend SdkListener;
  OnPayListener(onPayedDelegate onPayed, onErrorDelegate onError);
};

class CashoutCallbackListener : public SdkListener<CashoutCallbackListener> {
 public:
  static constexpr const char* kInterface = "com.quarnel.sdk.QuarnelBridge$QuarnelCashoutListener";
  using ResultDelegate = std::function<void(bool isok)>;

  static std::shared_ptr<CashoutCallbackListener> Create(ResultDelegate result);

  Delegate<bool> result;

  void onResult(bool isok);
  static void onIosResult(bool isok);

 private:
  friend SdkListener;
  explicit CashoutCallbackListener(ResultDelegate callback);
};

class GetGoldCashOutListener : public SdkListener<GetGoldCashOutListener> {
 public:
  static constexpr const char* kInterface = "com.quarnel.sdk.QuarnelBridge$OnGetGoldCashOutListener";
  using ResultDelegate = std::function<void(const std::vector<CashOutData>& list)>;

  static std::shared_ptr<GetGoldCashOutListener> Create(ResultDelegate rd);

  Delegate<const std::vector<CashOutData>&> rd;

  // The SDK's bare JSON array of options; a text that does not parse gives an empty list.
  void onResult(const std::string& result);
  static void onIosResult(const std::string& result);

 private:
  friend SdkListener;
  explicit GetGoldCashOutListener(ResultDelegate callback);
};

class OnOfferwallListener : public SdkListener<OnOfferwallListener, KeepNewest::No> {
 public:
  static constexpr const char* kInterface = "com.quarnel.sdk.QuarnelBridge$OnOfferwallListener";
  using ClosedDelegate = std::function<void()>;

  static std::shared_ptr<OnOfferwallListener> Create(ClosedDelegate closed);

  Delegate<> callbackClosed;

  void onClosed();

 private:
  friend SdkListener;
  explicit OnOfferwallListener(ClosedDelegate callback);
};

class OnGetOfferwallListener : public SdkListener<OnGetOfferwallListener, KeepNewest::No> {
 public:
  static constexpr const char* kInterface = "com.quarnel.sdk.QuarnelBridge$OnGetOfferwallListener";
  using CreditedDelegate = std::function<void(int credits)>;

  static std::shared_ptr<OnGetOfferwallListener> Create(CreditedDelegate credited);

  Delegate<int> callbackCredited;

  void onCredited(int credits);

 private:
  friend SdkListener;
  explicit OnGetOfferwallListener(CreditedDelegate callback);
};

class OnLoginListener : public SdkListener<OnLoginListener> {
 public:
  static constexpr const char* kInterface = "com.quarnel.sdk.QuarnelBridge$OnLoginCallback";
  using onSuccessDel = std::function<void(int code, const std::string& uid)>;
  using onFailDel = std::function<void(int code, const std::string& error)>;

  static std::shared_ptr<OnLoginListener> Create(onSuccessDel sucessCallback, onFailDel failCallback);

  Delegate<int, const std::string&> callbackOnSucess;
  Delegate<int, const std::string&> callbackOnFail;

  void onSuccess(int code, const std::string& uid);
  void onFail(int code, const std::string& error);
  // Code 1 is a success, any other a failure.
  static void onIosResult(int code, const std::string& uid);

 private:
  friend SdkListener;
  OnLoginListener(onSuccessDel sucessCallback, onFailDel failCallback);
};

}  // namespace QuarnelSDK
