/*
 * Exercises the SDK from a single Awake. The calls are issued one after another without waiting
 * for answers, so their callbacks may arrive in a different order. Result, the answer to the first
 * call, starts a nested chain of its own: cash-out options, cash-out, offer wall, credits. The
 * callbacks capture nothing and Result is static, so none of them depends on this component still
 * existing.
 */
#include "game/online/demo_quarnel.h"

#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "game/online/quarnel_app.h"

ENGINE_REGISTER_COMPONENT(DemoQuarnel);

using namespace QuarnelSDK;

void DemoQuarnel::Awake() {
  QuarnelApp::GetInitState(SDKCallbackListener::Create(&DemoQuarnel::Result));
  QuarnelApp::LevelEnter("1", true);
  QuarnelApp::LevelPass("1");
  QuarnelApp::CustomEvent("key", "value");
}

void DemoQuarnel::Result(const std::string& adid, bool, const std::string& network,
                         const std::string& adgroup) {
  engine::Log::Info("Result: " + adid);
  engine::Log::Info("network: " + network);
  engine::Log::Info("adgroup: " + adgroup);
  QuarnelApp::GetGoldCashOut(GetGoldCashOutListener::Create([](const std::vector<CashOutData>& list) {
    // Must precede list.front(), which is undefined on an empty list.
    if (list.empty()) return;  // no option to cash out
    // The offer wall opens whether the cash-out succeeded or not; isok is just logged.
    QuarnelApp::Cashout(
        list.front(), 120000, 15, 1400, 29.99, CashoutCallbackListener::Create([](bool isok) {
          engine::Log::Info(std::string("CashoutResult: ") + (isok ? "True" : "False"));
          QuarnelApp::ShowOfferwall(
              OfferWallType::Ironsource, OnOfferwallListener::Create([] {
                engine::Log::Info("ShowOfferwall_onClosed ");
                // Credits are asked for once the wall has closed, inside its callback.
                QuarnelApp::GetOfferwall(
                    OfferWallType::Ironsource, OnGetOfferwallListener::Create([](int credits) {
                      engine::Log::Info("GetOfferwall_onCredits : " + std::to_string(credits));
                    }));
              }));
        }));
  }));
  // Runs alongside the chain above, not after it; "last" in its log text tells its answer apart
  // from the nested one.
  QuarnelApp::GetOfferwall(OfferWallType::Ironsource, OnGetOfferwallListener::Create([](int credits) {
                             engine::Log::Info("GetOfferwall_onCredits last : " + std::to_string(credits));
                           }));
  // Empty handlers fill both callback slots here and in the logins below, so these outcomes leave
  // no trace in the log.
  QuarnelApp::Pay(
      Order("id1", QuarnelApp::GenerateOrderNo(), "s1", "user123", "111222"),
      OnPayListener::Create([](const std::string&, const std::string&) {}, [](int, const std::string&) {}));
  QuarnelApp::Login(true,
                    OnLoginListener::Create([](int, const std::string&) {}, [](int, const std::string&) {}));
  QuarnelApp::GuestLogin(
      OnLoginListener::Create([](int, const std::string&) {}, [](int, const std::string&) {}));
  QuarnelApp::Logout();
}
