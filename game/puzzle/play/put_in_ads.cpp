#include "game/puzzle/play/put_in_ads.h"

#include "game/core/data_mgr.h"
#include "game/online/ad_gates.h"

namespace putin_ads {

void TryInPlayInterstitial() {
  // The site's own tests: level 3 on, no organic install, once per level (the flag is set when
  // the advertisement is shown), and no dialog when offline.
  AdGates::Interstitial(AdSites::SliderDrag, nullptr);
}

void RecycleGate(std::function<void()> recycle) {
  // The level editor's test-play shows no advertisement and never waits for the network.
  if (DataMgr::isEditorLevel) return recycle();
  AdGates::Interstitial(AdSites::BoxRecycle, std::move(recycle));
}

}  // namespace putin_ads
