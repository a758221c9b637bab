/*
 * Forwards game calls to static methods of the SDK's Java class and hands listeners over for the
 * results. The methods keep no state here: each call takes a new class handle, turns its arguments
 * into Java values and returns at once or with the SDK's answer. Orders and settings cross as JSON
 * text, enums as names or numbers. The Java method is found by its name string, so those strings
 * must match the SDK exactly, even where they differ from the C++ name.
 */
#include "game/online/quarnel_app.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/clock.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/random.h"
#include "game/online/ordered_json.h"

namespace QuarnelSDK {

using engine::java::JavaArgs;
using engine::java::JavaClass;
using engine::java::JavaValue;

namespace {

// A fresh handle on the SDK's class for every call: the bridge keeps no state.
JavaClass Bridge() {
  return JavaClass(QuarnelApp::kBridgeClass);
}

void Call(const char* method, const JavaArgs& args = {}) {
  Bridge().CallStatic(method, args);
}
bool CallBool(const char* method, const JavaArgs& args = {}) {
  return Bridge().CallStatic<bool>(method, args);
}

JavaValue Boxed(int value) {
  return JavaValue(static_cast<int32_t>(value));
}

}  // namespace

const char* EventValueName(EventValue value) {
  // The SDK receives these names as text, so renaming one changes what is reported.
  switch (value) {
    case EventValue::ENTER:
      return "ENTER";
    case EventValue::PASS:
      return "PASS";
    case EventValue::FAIL:
      return "FAIL";
  }
  // Reached only by a number cast to EventValue that matches none of its names.
  return "";
}

Order::Order(std::string productId, std::string devOrderCode, std::string serverName, std::string user,
             std::string devParams)
    : productId(std::move(productId)),
      devOrderCode(std::move(devOrderCode)),
      serverName(std::move(serverName)),
      user(std::move(user)),
      devParams(std::move(devParams)) {}

// The members are written in the order listed here, so moving a line changes the text that Pay
// sends.
std::string Order::ToJson() const {
  using online_json::Member;
  return online_json::Object(Member("productId", productId), Member("devOrderCode", devOrderCode),
                             Member("serverName", serverName), Member("user", user),
                             Member("devParams", devParams));
}

void QuarnelApp::GetInitState(std::shared_ptr<SDKCallbackListener> listener) {
  Call("GetInitState", {std::move(listener)});
  engine::Log::Info("QuarnelApp_GetInitState ");
}

void QuarnelApp::CustomEvent(const std::string& name, const std::string& value) {
  // Level events use the same Java method; the first argument tells the two kinds apart.
  Call("Event", {"CUSTOM", name, value});
}

void QuarnelApp::LevelEnter(const std::string& levelName, bool isfirst) {
  // The numbers travel inside the level name: entering "L3" for the first time sends "L3|0|1" with
  // ENTER, a later entry "L3|0|0".
  LevelEvent(levelName, EventValue::ENTER, 0, isfirst ? 1 : 0);
}
void QuarnelApp::LevelPass(const std::string& levelName) {
  LevelEvent(levelName, EventValue::PASS);
}
void QuarnelApp::LevelPass(const std::string& levelName, int data1) {
  LevelEvent(levelName, EventValue::PASS, data1);
}

void QuarnelApp::LevelEvent(const std::string& name, EventValue value) {
  // The other overloads end here after joining their numbers to the name with '|'. A '|' in the
  // level name itself would look like another number.
  Call("Event", {"LEVEL", name, EventValueName(value)});
}
void QuarnelApp::LevelEvent(const std::string& levelName, EventValue value, int data1) {
  LevelEvent(levelName + "|" + engine::ToText(data1), value);
}
void QuarnelApp::LevelEvent(const std::string& levelName, EventValue value, int data1, int data2) {
  LevelEvent(levelName + "|" + engine::ToText(data1) + "|" + engine::ToText(data2), value);
}

void QuarnelApp::ShowRewardVideoAd(const std::string& eventKey, std::shared_ptr<OnRewardListener> listener) {
  Call("ShowRewardVideoAd", {eventKey, std::move(listener)});
}
bool QuarnelApp::RewardAdIsReady(const std::string& eventKey) {
  return CallBool("RewardAdIsReady", {eventKey});
}

void QuarnelApp::ShowInterstitialAd(const std::string& eventKey, std::shared_ptr<OnIntersListener> listener) {
  Call("ShowInterstitialAd", {eventKey, std::move(listener)});
}
bool QuarnelApp::InterstitialIsReady(const std::string& eventKey) {
  return CallBool("InterstitialIsReady", {eventKey});
}
void QuarnelApp::ShowInterstitialSafeAd(const std::string& eventKey,
                                        std::shared_ptr<OnIntersListener> listener) {
  // The same Java method as the plain interstitial; the extra true after the key is what asks for
  // this kind.
  Call("ShowInterstitialAd", {eventKey, true, std::move(listener)});
}
bool QuarnelApp::InterstitialSafeIsReady(const std::string& eventKey) {
  // Passes the same extra true as ShowInterstitialSafeAd, so the answer is about that kind of ad.
  return CallBool("InterstitialIsReady", {eventKey, true});
}

void QuarnelApp::ShowOpenAd() {
  Call("ShowOpenAd");
}
void QuarnelApp::LoadOpenAd() {
  Call("LoadOpenAd");
}

void QuarnelApp::CreateBanner(int width, int height, bool isbottom, int margin, int left) {
  Call("CreateBanner", {Boxed(width), Boxed(height), isbottom, Boxed(margin), Boxed(left)});
}
void QuarnelApp::ClearBanner() {
  Call("ClearBanner");
}
void QuarnelApp::showMediationDebugger() {
  Call("showMediationDebugger");
}
void QuarnelApp::AppReview() {
  Call("GGAppReview");
}

void QuarnelApp::Pay(const Order& order, std::shared_ptr<OnPayListener> listener) {
  Call("Pay", {order.ToJson(), std::move(listener)});
}

std::string QuarnelApp::GenerateOrderNo() {
  // Ticks of 100 ns since 0001-01-01 in local time: the Unix epoch lies 62135596800 s later.
  constexpr int64_t kEpochSeconds = 62135596800LL;
  constexpr int64_t kTicksPerSecond = 10000000LL;
  // A double holds present-day Unix seconds in steps of about 0.24 microseconds, so the last tick
  // digit is not exact.
  double now = engine::Clock::UnixSecondsPrecise();
  // Whole seconds and fraction are scaled apart. A present-day tick count has 18 digits, more than
  // a double can hold exactly, so the large part is computed in integers.
  int64_t whole = static_cast<int64_t>(now);
  int64_t fraction = static_cast<int64_t>((now - static_cast<double>(whole)) * kTicksPerSecond);
  int64_t local = whole + engine::Clock::ToLocal(whole).utcOffsetSeconds;
  // With now = 1.5 and an offset of 3600 s, local is 3601 and the ticks are 62135600401 * 10000000
  // + 5000000 = 621356004015000000.
  int64_t ticks = (local + kEpochSeconds) * kTicksPerSecond + fraction;
  // Tells apart orders made within the same tick. The number is appended without padding, so the
  // length of the result varies.
  int drawn = engine::Random::Range(0, 9999);
  return engine::ToText(static_cast<long long>(ticks)) + engine::ToText(drawn);
}

void QuarnelApp::Init(const QuarnelConfig& config, std::shared_ptr<SDKCallbackListener> listener) {
  std::string json = config.ToJson();
  // The three Init variants call the same Java "init"; the SDK can tell them apart only by the
  // JSON that each config type writes.
  Call("init", {json, std::move(listener)});
  engine::Log::Info("QuarnelApp_Init: " + json);
}
void QuarnelApp::InitByMAX(const QuarnelConfigMAX& config, std::shared_ptr<SDKCallbackListener> listener) {
  std::string json = config.ToJson();
  Call("init", {json, std::move(listener)});
  engine::Log::Info("QuarnelApp_Init: " + json);
}
void QuarnelApp::InitByIS(const QuarnelConfigIS& config, std::shared_ptr<SDKCallbackListener> listener) {
  std::string json = config.ToJson();
  Call("init", {json, std::move(listener)});
  engine::Log::Info("QuarnelApp_Init: " + json);
}

void QuarnelApp::Cashout(const CashOutData& data, int gold, int days, int watch, double amount,
                         std::shared_ptr<CashoutCallbackListener> listener) {
  // The Java name is "CashOut" with a capital O. The amount crosses as a double, the other numbers
  // as 32-bit integers.
  Call("CashOut", {ToJson(data), Boxed(gold), Boxed(days), Boxed(watch), amount, std::move(listener)});
  engine::Log::Info("QuarnelApp_CashOut: " + engine::ToText(amount));
}
void QuarnelApp::GetGoldCashOut(std::shared_ptr<GetGoldCashOutListener> listener) {
  Call("GetGoldCashOut", {std::move(listener)});
}
void QuarnelApp::PostCashOut(const std::string& account, const std::string& name, const std::string& email,
                             CashoutType cashouttype, double amount) {
  // Takes no listener, so the caller learns nothing of the outcome from this call. The type
  // crosses as its number, so renumbering CashoutType changes what the SDK receives.
  Call("PostCashOut", {account, name, email, Boxed(static_cast<int>(cashouttype)), amount});
}
void QuarnelApp::ShowOfferwall(OfferWallType ty, std::shared_ptr<OnOfferwallListener> listener) {
  // The wall type also crosses as its number, here and in GetOfferwall.
  Call("ShowOfferwall", {Boxed(static_cast<int>(ty)), std::move(listener)});
}
void QuarnelApp::GetOfferwall(OfferWallType ty, std::shared_ptr<OnGetOfferwallListener> listener) {
  Call("GetOfferwall", {Boxed(static_cast<int>(ty)), std::move(listener)});
}

void QuarnelApp::Vibrator(const std::vector<int64_t>& longArray) {
  // The whole vector crosses as a single array argument.
  Call("Vibrator", {JavaValue(longArray)});
}

bool QuarnelApp::CheckLogin() {
  return CallBool("CheckLogin");
}
void QuarnelApp::Login(bool canClose, std::shared_ptr<OnLoginListener> listener) {
  Call("Login", {canClose, std::move(listener)});
}
void QuarnelApp::GuestLogin(std::shared_ptr<OnLoginListener> listener) {
  Call("GuestLogin", {std::move(listener)});
}
void QuarnelApp::Logout() {
  Call("Logout");
}

std::string QuarnelApp::GetLocale() {
  // Reads the device setting through Android itself, not the SDK: the current activity, its
  // resources, their configuration and its locale field.
  auto activity =
      JavaClass(engine::java::kPlayerClass).GetStatic<engine::java::JavaObject>("currentActivity");
  auto locale = activity.Call<engine::java::JavaObject>("getResources")
                    .Call<engine::java::JavaObject>("getConfiguration")
                    .Get<engine::java::JavaObject>("locale");
  // This is the country part and not the language: a locale of en_US gives "US". A locale without
  // a country gives an empty text.
  return locale.Call<std::string>("getCountry");
}

}  // namespace QuarnelSDK
