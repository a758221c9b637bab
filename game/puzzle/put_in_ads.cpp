#include "game/puzzle/put_in_ads.h"

#include "game/core/audio_mgr.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/net_work_manager.h"
#include "game/online/quarnel_app.h"
#include "game/online/quarnel_listeners.h"
#include "game/online/sdk_custom_event_name.h"

namespace putin_ads {
namespace {

// Shows a ready interstitial under `key`; `closed` runs on the main thread once it has closed.
void Show(const std::string& key, std::function<void()> closed) {
  QuarnelApp::CustomEvent(key, DataMgr::GetVer());
  AudioMgr::SetBGMMute(true);
  auto listener = OnIntersListener::Create([closed] {
    EventManager::Dispatch([closed] {
      AudioMgr::SetBGMMute(DataMgr::playerData.isBGMMute);
      if (closed) closed();
    });
  });
  QuarnelApp::ShowInterstitialAd(key, listener);
}

}  // namespace

void TryInPlayInterstitial() {
  if (!DataMgr::showIntADS || DataMgr::curLevel < 3 || DataMgr::isOrganic ||
      DataMgr::curLevelPlaySliderIntAD || DataMgr::playerData.isVip)
    return;
  const std::string key = SDKCustomEventName::PropIntAdSuccess;
  if (!QuarnelApp::InterstitialIsReady(key)) return;
  // Requested once: the next scroll step must not show a second one while this one is up.
  DataMgr::curLevelPlaySliderIntAD = true;
  Show(key, nullptr);
}

void RecycleGate(std::function<void()> recycle) {
  if (QuarnelApp::InterstitialIsReady(kRecycleKey)) {
    Show(kRecycleKey, std::move(recycle));
    return;
  }
  if (NetWorkManager::Instance && !NetWorkManager::Instance->CheckNetWork()) {
    NetWorkManager::Instance->OpenUINoNetwork(std::move(recycle));
    return;
  }
  if (recycle) recycle();
}

}  // namespace putin_ads
