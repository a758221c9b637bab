#pragma once
// The put-in panel's two advertisement sites, through the one interstitial gate: the interstitial tried while
// the food slider is scrolled, and the one in front of every second box recycle.
#include <functional>

namespace putin_ads {

// Click mode, each slider scroll step: from level 3, for a player who is neither organic nor
// VIP, until one has been shown in this level. Nothing waits for it and no dialog opens.
void TryInPlayInterstitial();
// The interstitial in front of a box recycle; `recycle` runs after it closes, at once when none
// is ready and the device is online, or from the no-network dialog's Try Again.
void RecycleGate(std::function<void()> recycle);

}  // namespace putin_ads
