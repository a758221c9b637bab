/*
 * Carries the SDK's answers from Java, or from another platform's native bridge, to the game's
 * callbacks. A listener's constructor stores the callbacks and binds Java method names to member
 * functions; a Java call then arrives as boxed values, is unpacked and passed to the member
 * function, which runs the callback inside Entry and logs. The static onIosResult functions take
 * the same path from the other side: they look up the newest listener of their kind and call the
 * same member function. The newest-listener slots are the state shared between threads, and Create
 * is what fills them.
 */
#include "game/online/quarnel_listeners.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/online/ordered_json.h"

namespace QuarnelSDK {

using engine::java::JavaArgs;
using engine::java::JavaType;
using engine::java::JavaValue;

namespace {

// A text argument from the SDK; a null text counts as empty.
std::string Text(const JavaValue& value) {
  // The null test has to come before the conversion, so that callbacks taking a std::string
  // reference get a real, empty string.
  return value.IsNull() ? std::string() : value.As<std::string>();
}

// Every entry point the SDK can reach runs through here: an error is logged and dropped.
template <class F>
void Entry(const char* where, F&& body) {
  // The name passed as where tells which entry point failed. Entries can nest: a callback that
  // throws below onIosResult is caught by the inner Entry, under the member function's name.
  engine::Guard(where, std::forward<F>(body));
}

// Takes ownership of a raw pointer because the listener constructors are private: Create may call
// new, std::make_shared could not. Setting the slot releases its reference to the previous
// listener of that kind, which then lives on only if something else still holds it.
template <class T>
std::shared_ptr<T> MakeNewest(NewestListener<T>& newest, T* made) {
  std::shared_ptr<T> listener(made);
  newest.Set(listener);
  return listener;
}

}  // namespace

// Writes the same six keys that ReadCashOutList looks up, so the two must be changed together.
std::string ToJson(const CashOutData& d) {
  using online_json::Member;
  return online_json::Object(Member("country", d.country), Member("abbr", d.abbr), Member("amount", d.amount),
                             Member("gold", d.gold), Member("days", d.days), Member("watch", d.watch));
}

// For example, [{"abbr":"US","amount":5}] gives one option with abbr "US", amount 5.0, an empty
// country, and gold, days and watch at 0.
Response<CashOutData> ReadCashOutList(const std::string& bareArray) {
  // An empty text leaves no value after "list": and already fails here, in the parser.
  online_json::OrderedJson wrapped = online_json::OrderedJson::parse("{ \"list\": " + bareArray + "}");
  // Valid JSON of another kind, such as null or {}, gets through the parser and is turned away
  // here; otherwise the loop could take it for a list.
  if (!wrapped.at("list").is_array()) throw std::invalid_argument("not a JSON array: " + bareArray);
  Response<CashOutData> response;
  for (const online_json::OrderedJson& item : wrapped.at("list")) {
    // A missing key takes the default given as second argument. A key holding the wrong kind of
    // value, such as a text for gold, throws instead, and the whole list is given up.
    CashOutData d;
    d.country = item.value("country", "");
    d.abbr = item.value("abbr", "");
    d.amount = item.value("amount", 0.0);
    d.gold = item.value("gold", 0);
    d.days = item.value("days", 0);
    d.watch = item.value("watch", 0);
    response.list.push_back(std::move(d));
  }
  return response;
}

// ---- SDKCallbackListener ----

SDKCallbackListener::SDKCallbackListener(ResultDelegate callback)
    : JavaProxy(kInterface), result(std::move(callback)) {
  // The argument types must match the Java method's signature in order. Values are taken raw so
  // that the three texts can pass through Text. The handler captures a bare this, so it must not
  // run after the listener is gone.
  Implement("onResult", {JavaType::String, JavaType::Bool, JavaType::String, JavaType::String},
            [this](const JavaArgs& a) {
              onResult(Text(a[0]), a[1].As<bool>(), Text(a[2]), Text(a[3]));
              return JavaValue();
            });
}

std::shared_ptr<SDKCallbackListener> SDKCallbackListener::Create(ResultDelegate result) {
  return MakeNewest(newest_, new SDKCallbackListener(std::move(result)));
}

void SDKCallbackListener::onResult(const std::string& adid, bool is_organic, const std::string& network,
                                   const std::string& adgroup) {
  Entry("SDKCallbackListener.onResult", [&] {
    // The callback runs before the log line, so a callback that throws also leaves the line
    // unwritten.
    if (result) result(adid, is_organic, network, adgroup);
    engine::Log::Info("SDKCallbackListener_onResult: is_organic=" + engine::ToText(is_organic));
  });
}

void SDKCallbackListener::onIosResult(const std::string& adid, bool is_organic, const std::string& network,
                                      const std::string& adgroup) {
  Entry("SDKCallbackListener.onIosResult", [&] {
    // The local shared_ptr keeps the listener alive for the whole call, even if another thread's
    // Create replaces the newest one meanwhile. With no listener made yet, the result is dropped.
    if (auto listener = instance()) listener->onResult(adid, is_organic, network, adgroup);
  });
}

// ---- OnIntersListener ----

OnIntersListener::OnIntersListener(ResultDelegate callback)
    : JavaProxy(kInterface), result(std::move(callback)) {
  Implement<>("onClosed", [this] { onClosed(); });
}

std::shared_ptr<OnIntersListener> OnIntersListener::Create(ResultDelegate result) {
  return MakeNewest(newest_, new OnIntersListener(std::move(result)));
}

void OnIntersListener::onClosed() {
  Entry("OnIntersListener.onClosed", [&] {
    // A listener made without a callback skips this step and still logs.
    if (result) result();
    engine::Log::Info("OnIntersListener_onClosed ");
  });
}

void OnIntersListener::onIosResult() {
  Entry("OnIntersListener.onIosResult", [] {
    if (auto listener = instance()) listener->onClosed();
  });
}

// ---- OnRewardListener ----

OnRewardListener::OnRewardListener(ResultDelegateReward callback)
    : JavaProxy(kInterface), hasRevenue(true), resultReward(std::move(callback)) {
  // Java overloads share one name, so both forms are bound and told apart by their argument lists:
  // one double, or none.
  Implement<double>("onReward", [this](double revenue) { onReward(revenue); });
  Implement<>("onReward", [this] { onReward(); });
}

std::shared_ptr<OnRewardListener> OnRewardListener::Create(ResultDelegateReward resultReward) {
  return MakeNewest(newest_, new OnRewardListener(std::move(resultReward)));
}

void OnRewardListener::onReward(double revenue) {
  Entry("OnRewardListener.onReward", [&] {
    // Calls resultReward, the callback given to Create; the form without a revenue calls result
    // instead, which the constructor leaves unset.
    if (resultReward) resultReward(revenue);
    engine::Log::Info("OnRewardListener_onReward: " + engine::ToText(revenue));
  });
}

void OnRewardListener::onReward() {
  Entry("OnRewardListener.onReward", [&] {
    if (result) result();
    engine::Log::Info("OnRewardListener_onReward ");
  });
}

void OnRewardListener::onIosResult() {
  Entry("OnRewardListener.onIosResult", [] {
    auto listener = instance();
    // Tests the callback as well as the listener, so with result unset nothing happens, not even
    // the log line that onReward would write.
    if (listener && listener->result) listener->onReward();
  });
}

void OnRewardListener::onIosResult(double revenue) {
  Entry("OnRewardListener.onIosResult", [&] {
    auto listener = instance();
    // Only a listener with a revenue callback is called; the revenue is passed on unchanged.
    if (listener && listener->resultReward) listener->onReward(revenue);
  });
}

// ---- OnPayListener ----

OnPayListener::OnPayListener(onPayedDelegate payedCallback, onErrorDelegate errorCallback)
    : JavaProxy(kInterface),
      callbackOnPayed(std::move(payedCallback)),
      callbackOnError(std::move(errorCallback)) {
  // Order code first, product id second; onIosResult takes them in the same order.
  Implement("onPayed", {JavaType::String, JavaType::String}, [this](const JavaArgs& a) {
    onPayed(Text(a[0]), Text(a[1]));
    return JavaValue();
  });
  Implement("onError", {JavaType::Int, JavaType::String}, [this](const JavaArgs& a) {
    onError(a[0].As<int32_t>(), Text(a[1]));
    return JavaValue();
  });
}

std::shared_ptr<OnPayListener> OnPayListener::Create(onPayedDelegate onPayed, onErrorDelegate onError) {
  return MakeNewest(newest_, new OnPayListener(std::move(onPayed), std::move(onError)));
}

void OnPayListener::onPayed(const std::string& orderCode, const std::string& productId) {
  Entry("OnPayListener.onPayed", [&] {
    if (callbackOnPayed) callbackOnPayed(orderCode, productId);
    engine::Log::Info("OnPayListener_onPayed ");
  });
}

void OnPayListener::onError(int errorCode, const std::string& errorMsg) {
  Entry("OnPayListener.onError", [&] {
    if (callbackOnError) callbackOnError(errorCode, errorMsg);
    engine::Log::Info("OnPayListener_onError ");
  });
}

void OnPayListener::onIosResult(const std::string& orderCode, const std::string& productId) {
  Entry("OnPayListener.onIosResult", [&] {
    // Logged before the lookup, so the arrival is recorded even when there is no listener to take
    // it.
    engine::Log::Info("onIosResult_onPayed : " + orderCode);
    auto listener = instance();
    if (!listener) return;
    // The order code doubles as a status. "-2" with text "x" becomes onError(-2, "x"), while any
    // other code, an empty one included, goes to onPayed.
    if (orderCode == "-2")
      listener->onError(-2, productId);
    else
      listener->onPayed(orderCode, productId);
  });
}

// ---- CashoutCallbackListener ----

CashoutCallbackListener::CashoutCallbackListener(ResultDelegate callback)
    : JavaProxy(kInterface), result(std::move(callback)) {
  Implement<bool>("onResult", [this](bool isok) { onResult(isok); });
}

std::shared_ptr<CashoutCallbackListener> CashoutCallbackListener::Create(ResultDelegate result) {
  return MakeNewest(newest_, new CashoutCallbackListener(std::move(result)));
}

void CashoutCallbackListener::onResult(bool isok) {
  Entry("CashoutCallbackListener.onResult", [&] {
    if (result) result(isok);
    engine::Log::Info("CashoutCallbackListener_onResult: isok=" + engine::ToText(isok));
  });
}

void CashoutCallbackListener::onIosResult(bool isok) {
  Entry("CashoutCallbackListener.onIosResult", [&] {
    // Goes through onResult rather than straight to the callback, so both platforms share the same
    // guard and log line.
    if (auto listener = instance()) listener->onResult(isok);
  });
}

// ---- GetGoldCashOutListener ----

GetGoldCashOutListener::GetGoldCashOutListener(ResultDelegate callback)
    : JavaProxy(kInterface), rd(std::move(callback)) {
  Implement("onResult", {JavaType::String}, [this](const JavaArgs& a) {
    onResult(Text(a[0]));
    return JavaValue();
  });
}

std::shared_ptr<GetGoldCashOutListener> GetGoldCashOutListener::Create(ResultDelegate rd) {
  return MakeNewest(newest_, new GetGoldCashOutListener(std::move(rd)));
}

void GetGoldCashOutListener::onResult(const std::string& result) {
  Entry("GetGoldCashOutListener.onResult", [&] {
    std::vector<CashOutData> list;
    // Has its own catch inside Entry, so that a bad text still reaches the callback as an empty
    // list; left to Entry alone, the error would be dropped and the caller would get no answer.
    // The assignment happens only after the whole text is read, so a failure halfway never yields
    // a partial list.
    try {
      list = ReadCashOutList(result).list;
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("GetGoldCashOutListener: the cash-out list does not parse: ") +
                           e.what());
    }
    // Outside the try, so an error thrown by the callback is not reported as a parse failure.
    if (rd) rd(list);
  });
}

void GetGoldCashOutListener::onIosResult(const std::string& result) {
  Entry("GetGoldCashOutListener.onIosResult", [&] {
    if (auto listener = instance()) listener->onResult(result);
  });
}

// ---- offerwall ----

OnOfferwallListener::OnOfferwallListener(ClosedDelegate callback)
    : JavaProxy(kInterface), callbackClosed(std::move(callback)) {
  Implement<>("onClosed", [this] { onClosed(); });
}

std::shared_ptr<OnOfferwallListener> OnOfferwallListener::Create(ClosedDelegate closed) {
  // Not stored as newest: this kind has no slot and no onIosResult, so the returned pointer is the
  // only reference made here and the listener lives as long as its holders keep it.
  return std::shared_ptr<OnOfferwallListener>(new OnOfferwallListener(std::move(closed)));
}

void OnOfferwallListener::onClosed() {
  Entry("OnOfferwallListener.onClosed", [&] {
    if (callbackClosed) callbackClosed();
    engine::Log::Info("OnOfferwallListener_onClosed ");
  });
}

OnGetOfferwallListener::OnGetOfferwallListener(CreditedDelegate callback)
    : JavaProxy(kInterface), callbackCredited(std::move(callback)) {
  Implement<int32_t>("onCredited", [this](int32_t credits) { onCredited(credits); });
}

std::shared_ptr<OnGetOfferwallListener> OnGetOfferwallListener::Create(CreditedDelegate credited) {
  // Kept by its holders alone, like OnOfferwallListener.
  return std::shared_ptr<OnGetOfferwallListener>(new OnGetOfferwallListener(std::move(credited)));
}

void OnGetOfferwallListener::onCredited(int credits) {
  Entry("OnGetOfferwallListener.onCredited", [&] {
    if (callbackCredited) callbackCredited(credits);
    engine::Log::Info("OnGetOfferwallListener_onCredited ");
  });
}

// ---- OnLoginListener ----

OnLoginListener::OnLoginListener(onSuccessDel sucessCallback, onFailDel failCallback)
    : JavaProxy(kInterface),
      callbackOnSucess(std::move(sucessCallback)),
      callbackOnFail(std::move(failCallback)) {
  // Both methods have the same argument types, so the method name alone separates success from
  // failure. The text is the uid in one and the error message in the other.
  Implement("onSuccess", {JavaType::Int, JavaType::String}, [this](const JavaArgs& a) {
    onSuccess(a[0].As<int32_t>(), Text(a[1]));
    return JavaValue();
  });
  Implement("onFail", {JavaType::Int, JavaType::String}, [this](const JavaArgs& a) {
    onFail(a[0].As<int32_t>(), Text(a[1]));
    return JavaValue();
  });
}

std::shared_ptr<OnLoginListener> OnLoginListener::Create(onSuccessDel sucessCallback,
                                                         onFailDel failCallback) {
  return MakeNewest(newest_, new OnLoginListener(std::move(sucessCallback), std::move(failCallback)));
}

void OnLoginListener::onSuccess(int code, const std::string& uid) {
  Entry("OnLoginListener.onSuccess", [&] {
    if (callbackOnSucess) callbackOnSucess(code, uid);
    engine::Log::Info("OnLoginListener_onSuccess ");
  });
}

void OnLoginListener::onFail(int code, const std::string& error) {
  Entry("OnLoginListener.onFail", [&] {
    if (callbackOnFail) callbackOnFail(code, error);
    engine::Log::Info("OnLoginListener_onFail ");
  });
}

void OnLoginListener::onIosResult(int code, const std::string& uid) {
  Entry("OnLoginListener.onIosResult", [&] {
    engine::Log::Info("onIosResult : " + engine::ToText(code) + " " + uid);
    auto listener = instance();
    if (!listener) return;
    // Chooses by code, since this entry has no separate failure call. Code 1 with "u7" becomes
    // onSuccess(1, "u7"); code 0 with "u7" becomes onFail(0, "u7"), where the text serves as the
    // error message.
    if (code == 1)
      listener->onSuccess(code, uid);
    else
      listener->onFail(code, uid);
  });
}

}  // namespace QuarnelSDK
