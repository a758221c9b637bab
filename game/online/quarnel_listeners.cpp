/*
 * Turns the SDK's answers into calls of the game's callbacks. Each listener's constructor stores
 * its callbacks and ties the method names the SDK calls to C++ members through Answer. Those
 * members hand their arguments to the stored callback, mostly through Deliver. The onIosResult
 * functions are a second way in: they look up a current listener and forward to the same members,
 * so both routes end in the same callback. The cash-out list is the one answer that arrives as
 * JSON and is parsed here before it is passed on.
 */
#include "game/online/quarnel_listeners.h"

#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/outside_json.h"
#include "game/online/ordered_json.h"

namespace QuarnelSDK {

// The members are written in the order of these arguments, so moving one changes the text. Member
// only refers to the fields of `d`, which is enough because Object serialises before it returns.
std::string ToJson(const CashOutData& d) {
  using online_json::Member;
  return online_json::Object(Member("country", d.country), Member("abbr", d.abbr), Member("amount", d.amount),
                             Member("gold", d.gold), Member("days", d.days), Member("watch", d.watch));
}

// A whole-number field of a cash-out entry, 0 when absent. A number no int holds (1e30, 2.5)
// refuses the list, as a malformed list is refused: converting it would be undefined.
int WholeField(const online_json::OrderedJson& item, const char* key) {
  auto field = item.find(key);
  if (field == item.end()) return 0;
  std::optional<int> whole = engine::WholeNumberAs<int>(*field);
  // Ends the reading of the whole list, not just of this entry; the key and value in the message
  // end up in the warning logged by GetGoldCashOutListener::onResult.
  if (!whole) throw std::invalid_argument(std::string(key) + " is not a whole number: " + field->dump());
  return *whole;
}

// All or nothing: one bad entry throws and the entries read before it are lost. The caller must
// catch std::exception, since the JSON library's type errors can come out of here as well as
// invalid_argument.
Response<CashOutData> ReadCashOutList(const std::string& bareArray) {
  // The list comes from the SDK's side: read with the nesting limit of every outside text.
  auto wrapped = engine::ParseOutsideJson<online_json::OrderedJson>("{ \"list\": " + bareArray + "}");
  if (!wrapped.ok()) throw std::invalid_argument(wrapped.error);
  const online_json::OrderedJson& list = wrapped.value.at("list");
  if (!list.is_array()) throw std::invalid_argument("not a JSON array: " + bareArray);
  Response<CashOutData> response;
  for (const online_json::OrderedJson& item : list) {
    if (!item.is_object()) throw std::invalid_argument("an entry is not an object: " + item.dump());
    CashOutData d;
    // An absent field takes the default, but one of the wrong type throws: an amount sent as the
    // text "5" refuses the list.
    d.country = item.value("country", "");
    d.abbr = item.value("abbr", "");
    d.amount = item.value("amount", 0.0);
    d.gold = WholeField(item, "gold");
    d.days = WholeField(item, "days");
    d.watch = WholeField(item, "watch");
    response.list.push_back(std::move(d));
  }
  return response;
}

// ---- SDKCallbackListener ----

SDKCallbackListener::SDKCallbackListener(ResultDelegate callback) : result(std::move(callback)) {
  // The string is the name the SDK calls, so renaming the C++ method must leave it as it is.
  Answer("onResult", &SDKCallbackListener::onResult);
}

std::shared_ptr<SDKCallbackListener> SDKCallbackListener::Create(ResultDelegate result) {
  return Make(std::move(result));
}

void SDKCallbackListener::onResult(const std::string& adid, bool is_organic, const std::string& network,
                                   const std::string& adgroup) {
  // Only is_organic goes into the message text; the other values go to the callback alone.
  Deliver("SDKCallbackListener.onResult", result,
          "SDKCallbackListener_onResult: is_organic=" + engine::ToText(is_organic), adid, is_organic, network,
          adgroup);
}

// Does not deliver to a callback itself: it passes the values to the listener that WithNewest
// supplies, whose onResult does the rest.
void SDKCallbackListener::onIosResult(const std::string& adid, bool is_organic, const std::string& network,
                                      const std::string& adgroup) {
  WithNewest("SDKCallbackListener.onIosResult",
             [&](SDKCallbackListener& listener) { listener.onResult(adid, is_organic, network, adgroup); });
}

// ---- OnIntersListener ----

OnIntersListener::OnIntersListener(ResultDelegate callback) : result(std::move(callback)) {
  Answer("onClosed", &OnIntersListener::onClosed);
}

std::shared_ptr<OnIntersListener> OnIntersListener::Create(ResultDelegate result) {
  return Make(std::move(result));
}

void OnIntersListener::onClosed() {
  Deliver("OnIntersListener.onClosed", result, "OnIntersListener_onClosed ");
}

void OnIntersListener::onIosResult() {
  WithNewest("OnIntersListener.onIosResult", [](OnIntersListener& listener) { listener.onClosed(); });
}

// ---- OnRewardListener ----

OnRewardListener::OnRewardListener(ResultDelegateReward callback)
    : hasRevenue(true), resultReward(std::move(callback)) {
  // One SDK name serves two signatures, and the template arguments pick the overload: a call with
  // a double reaches resultReward, a call without arguments reaches `result`. This constructor
  // sets only resultReward.
  Answer<double>("onReward", &OnRewardListener::onReward);
  Answer<>("onReward", &OnRewardListener::onReward);
}

std::shared_ptr<OnRewardListener> OnRewardListener::Create(ResultDelegateReward resultReward) {
  return Make(std::move(resultReward));
}

void OnRewardListener::onReward(double revenue) {
  Deliver("OnRewardListener.onReward", resultReward, "OnRewardListener_onReward: " + engine::ToText(revenue),
          revenue);
}

// Uses `result`, not resultReward, so the two forms of the answer never share a callback.
void OnRewardListener::onReward() {
  Deliver("OnRewardListener.onReward", result, "OnRewardListener_onReward ");
}

void OnRewardListener::onIosResult() {
  WithNewest("OnRewardListener.onIosResult", [](OnRewardListener& listener) {
    // Forwards only if the callback without revenue is set; a listener that has just the revenue
    // callback ignores this answer.
    if (listener.result) listener.onReward();
  });
}

void OnRewardListener::onIosResult(double revenue) {
  WithNewest("OnRewardListener.onIosResult", [&](OnRewardListener& listener) {
    // The mirror case: an answer with revenue is ignored by a listener that has no resultReward.
    if (listener.resultReward) listener.onReward(revenue);
  });
}

// ---- OnPayListener ----

OnPayListener::OnPayListener(onPayedDelegate payedCallback, onErrorDelegate errorCallback)
    : callbackOnPayed(std::move(payedCallback)), callbackOnError(std::move(errorCallback)) {
  // Both outcomes are registered on one object, so a single listener serves a payment whichever
  // way it ends.
  Answer("onPayed", &OnPayListener::onPayed);
  Answer("onError", &OnPayListener::onError);
}

std::shared_ptr<OnPayListener> OnPayListener::Create(onPayedDelegate onPayed, onErrorDelegate onError) {
  return Make(std::move(onPayed), std::move(onError));
}

void OnPayListener::onPayed(const std::string& orderCode, const std::string& productId) {
  Deliver("OnPayListener.onPayed", callbackOnPayed, "OnPayListener_onPayed ", orderCode, productId);
}

void OnPayListener::onError(int errorCode, const std::string& errorMsg) {
  Deliver("OnPayListener.onError", callbackOnError, "OnPayListener_onError ", errorCode, errorMsg);
}

void OnPayListener::onIosResult(const std::string& orderCode, const std::string& productId) {
  // Uses Guarded and its own lookup, not WithNewest, so that the order code is logged even when
  // there is no listener to tell.
  Guarded("OnPayListener.onIosResult", [&] {
    engine::Log::Info("onIosResult_onPayed : " + orderCode);
    auto listener = instance();
    if (!listener) return;
    // The order code "-2" stands for failure, and the second argument then carries the error text:
    // ("-2", "cancelled") becomes onError(-2, "cancelled"). Any other code counts as paid.
    if (orderCode == "-2")
      listener->onError(-2, productId);
    else
      listener->onPayed(orderCode, productId);
  });
}

// ---- CashoutCallbackListener ----

CashoutCallbackListener::CashoutCallbackListener(ResultDelegate callback) : result(std::move(callback)) {
  Answer("onResult", &CashoutCallbackListener::onResult);
}

std::shared_ptr<CashoutCallbackListener> CashoutCallbackListener::Create(ResultDelegate result) {
  return Make(std::move(result));
}

// Success and failure share this one callback; isok tells them apart.
void CashoutCallbackListener::onResult(bool isok) {
  Deliver("CashoutCallbackListener.onResult", result,
          "CashoutCallbackListener_onResult: isok=" + engine::ToText(isok), isok);
}

void CashoutCallbackListener::onIosResult(bool isok) {
  WithNewest("CashoutCallbackListener.onIosResult",
             [&](CashoutCallbackListener& listener) { listener.onResult(isok); });
}

// ---- GetGoldCashOutListener ----

GetGoldCashOutListener::GetGoldCashOutListener(ResultDelegate callback) : rd(std::move(callback)) {
  Answer("onResult", &GetGoldCashOutListener::onResult);
}

std::shared_ptr<GetGoldCashOutListener> GetGoldCashOutListener::Create(ResultDelegate rd) {
  return Make(std::move(rd));
}

void GetGoldCashOutListener::onResult(const std::string& result) {
  Guarded("GetGoldCashOutListener.onResult", [&] {
    // Stays empty when parsing throws, because it is assigned only after ReadCashOutList has
    // returned.
    std::vector<CashOutData> list;
    // Caught here, inside the guarded body, so that the callback below still runs. If the
    // exception left the lambda, the game would get no answer at all.
    try {
      list = ReadCashOutList(result).list;
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("GetGoldCashOutListener: the cash-out list does not parse: ") +
                           e.what());
    }
    // A refused list and a truly empty one look the same to the callback; only the warning in the
    // log tells them apart. The test is needed because this call does not go through Deliver.
    if (rd) rd(list);
  });
}

// Hands over the raw JSON text; parsing happens in onResult, so both routes treat a malformed list
// alike.
void GetGoldCashOutListener::onIosResult(const std::string& result) {
  WithNewest("GetGoldCashOutListener.onIosResult",
             [&](GetGoldCashOutListener& listener) { listener.onResult(result); });
}

// ---- offerwall ----

OnOfferwallListener::OnOfferwallListener(ClosedDelegate callback) : callbackClosed(std::move(callback)) {
  Answer("onClosed", &OnOfferwallListener::onClosed);
}

std::shared_ptr<OnOfferwallListener> OnOfferwallListener::Create(ClosedDelegate closed) {
  return Make(std::move(closed));
}

void OnOfferwallListener::onClosed() {
  Deliver("OnOfferwallListener.onClosed", callbackClosed, "OnOfferwallListener_onClosed ");
}

OnGetOfferwallListener::OnGetOfferwallListener(CreditedDelegate callback)
    : callbackCredited(std::move(callback)) {
  Answer("onCredited", &OnGetOfferwallListener::onCredited);
}

std::shared_ptr<OnGetOfferwallListener> OnGetOfferwallListener::Create(CreditedDelegate credited) {
  return Make(std::move(credited));
}

// Passes on the number as received; no total is kept here, so adding it up is left to the
// callback.
void OnGetOfferwallListener::onCredited(int credits) {
  Deliver("OnGetOfferwallListener.onCredited", callbackCredited, "OnGetOfferwallListener_onCredited ",
          credits);
}

// ---- OnLoginListener ----

OnLoginListener::OnLoginListener(onSuccessDel sucessCallback, onFailDel failCallback)
    : callbackOnSucess(std::move(sucessCallback)), callbackOnFail(std::move(failCallback)) {
  // On this route the SDK chooses the outcome by the method it calls, and `code` is merely passed
  // along. onIosResult below has to choose by the code itself.
  Answer("onSuccess", &OnLoginListener::onSuccess);
  Answer("onFail", &OnLoginListener::onFail);
}

std::shared_ptr<OnLoginListener> OnLoginListener::Create(onSuccessDel sucessCallback,
                                                         onFailDel failCallback) {
  return Make(std::move(sucessCallback), std::move(failCallback));
}

void OnLoginListener::onSuccess(int code, const std::string& uid) {
  Deliver("OnLoginListener.onSuccess", callbackOnSucess, "OnLoginListener_onSuccess ", code, uid);
}

void OnLoginListener::onFail(int code, const std::string& error) {
  Deliver("OnLoginListener.onFail", callbackOnFail, "OnLoginListener_onFail ", code, error);
}

void OnLoginListener::onIosResult(int code, const std::string& uid) {
  Guarded("OnLoginListener.onIosResult", [&] {
    engine::Log::Info("onIosResult : " + engine::ToText(code) + " " + uid);
    auto listener = instance();
    if (!listener) return;
    // Code 1 is the only success. For any other code the second argument is passed on as the error
    // text: (1, "u7") becomes onSuccess(1, "u7"), and (0, "cancelled") becomes onFail(0,
    // "cancelled").
    if (code == 1)
      listener->onSuccess(code, uid);
    else
      listener->onFail(code, uid);
  });
}

}  // namespace QuarnelSDK
