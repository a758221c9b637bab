/*
 * Takes the SDK's one-time start-up answer into the game's shared state and runs what follows from
 * it. Awake passes a static function to QuarnelApp, Result fills static fields and queues
 * ContinueOnMainThread, and that ends by requesting the verdict for OnVerdict. None of these steps
 * keeps a pointer to the component.
 */
#include "game/online/quarnel_sdk_init.h"

#include "engine/assets/component_registry.h"
#include "engine/core/unicode_case.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"

ENGINE_REGISTER_COMPONENT(QuarnelSDKInit);

void QuarnelSDKInit::Awake() {
  QuarnelApp::GetInitState(SDKCallbackListener::Create(&QuarnelSDKInit::Result));
}

std::string QuarnelSDKInit::ChannelOf(const std::string& network) {
  std::string squeezed;
  // Only the space character is dropped; a tab inside the name would stay in the channel.
  for (char c : network)
    if (c != ' ') squeezed += c;
  return engine::ToLowerUtf8(squeezed);
}

void QuarnelSDKInit::Result(const std::string& adid, bool is_organic, const std::string& network,
                            const std::string& /*adgroup*/) {
  DataMgr::isFinshCallBack = true;
  GetSDKinfo::adid = adid;
  GetSDKinfo::useName = adid;
  GetSDKinfo::passWord = adid;
  DataMgr::adid = adid;
  DataMgr::isOrganic = is_organic;
  DataMgr::chanel = ChannelOf(network);
  // The attribution fields are filled before this event goes out, so its listeners find the new
  // values.
  EventManager::MainThreadDispatchEvent(EventName::IsOrganic);
  // One callback for the process: a second answer queues the same continuation again.
  static const EventManager::Callback continuation = &QuarnelSDKInit::ContinueOnMainThread;
  EventManager::Dispatch(continuation);
}

void QuarnelSDKInit::ContinueOnMainThread() {
  if (DataMgr::playerData.isFirstLoading) {
    DataMgr::playerData.isFirstLoading = false;  // no advertisement on the very first launch
  } else {
    QuarnelApp::CustomEvent(SDKCustomEventName::ShowOpenAd, "1");
    QuarnelApp::ShowOpenAd();
  }
  // Saving after the branch puts the cleared first-launch flag into the record.
  DataMgr::SavePlayerData();
  static const Network::GameInitCallback verdict = &QuarnelSDKInit::OnVerdict;
  Network::instance.GetGameInitState(verdict);
}

void QuarnelSDKInit::OnVerdict(const Network::GameInitState& verdict) {
  // The verdict can only switch interstitials off: a false options1 leaves the flag as it was.
  if (verdict.options1) DataMgr::showIntADS = false;
}
