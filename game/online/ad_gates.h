#pragma once
// The two advertisement gates. Every optional advertisement of the game passes one of them,
// each site with its own parameters from the table of sites below (AdSites):
//
//   AdGates::Interstitial(AdSites::UnlockClose, [] { ... the action ... });
//   AdGates::Rewarded(AdSites::SignInNextDay, [] { ... the grant ... });
//
// The interstitial gate stands in front of an action the player asked for (the continuation):
// when the site's tests pass it may show an interstitial first and continue when it closes;
// with none ready and the device offline the no-network dialog holds the continuation until
// Try Again; otherwise it continues at once. The rewarded gate grants only when the SDK reports
// the video earned. Both bring the SDK's answer back to the main thread, mute the music while
// the advertisement shows and give it back to the player's own setting when it closes.
//
// A continuation that waits (for the close, for Try Again) carries the token of the level it
// belongs to (LevelToken): once that level has been cleaned it does nothing.
#include <functional>
#include <string>

#include "game/core/level_token.h"

// One interstitial site.
struct InterstitialSite {
  std::string name{};               // for the log
  std::string clickKey{};           // event sent when the gate starts; empty: none
  std::string successKey{};         // the SDK's placement key, and the event sent when an ad is shown
  bool testsShowIntADS = true;      // false: shows even when the start-up verdict switched them off
  bool skipsOrganic = false;        // an organic install sees none
  double minLevel = 0;              // none below this level: the current level, or `level`
  double level = 0;                 // the level the site stands for; 0: DataMgr::curLevel
  bool oncePerLevel = false;        // none once DataMgr::curLevelPlaySliderIntAD; set when shown
  bool dialogWhenOffline = true;    // none ready and offline: the no-network dialog, else nothing
  bool restartsLevelClock = false;  // after a shown ad, DataMgr::levelStartTime = now
  bool levelBound = true;           // the continuation belongs to the running level
};

// One rewarded site.
struct RewardedSite {
  std::string name{};
  std::string clickKey{};
  std::string successKey{};
  bool levelBound = false;  // the grant belongs to the running level
};

// The sites. A key shared by two sites is the same text on both (the SDK and analytics see it
// unchanged).
namespace AdSites {
// Interstitials.
extern const InterstitialSite UnlockClose;       // unlock pop-up, close button
extern const InterstitialSite PropClose;         // props offer, close button
extern const InterstitialSite RateClose;         // rating dialog, close button
extern const InterstitialSite SurprisedClaim;    // coin surprise, claim button
extern const InterstitialSite DiyClose;          // decoration offer, close button
extern const InterstitialSite LevelBar;          // in-level bar: return, restart, every fifth undo
extern const InterstitialSite DragModeComplete;  // a drag-mode level is completed
extern const InterstitialSite SliderDrag;        // click mode, the food slider dragged
extern const InterstitialSite BoxRecycle;        // every second box recycle
extern const InterstitialSite GameOverNext;      // coin completion screen, next button
// Level-pass screen, continue: keys carry the level tag of `level`.
InterstitialSite LevelPassContinue(double level);
// Rewarded videos.
extern const RewardedSite PropClaim;           // props offer, claim button
extern const RewardedSite SignInNextDay;       // sign-in, next-day button
extern const RewardedSite DiyClaim;            // decoration offer, claim button
extern const RewardedSite GameOverDoubleCoin;  // coin completion screen, double-coin button
extern const RewardedSite LevelPassReward;     // level-pass screen, reward button
}  // namespace AdSites

// What one gate run did at once (tests and logs read it; sites need not).
enum class GateOutcome {
  ContinuedAtOnce,    // the continuation ran before the gate returned
  ShowingAd,          // an advertisement was requested; the continuation or grant waits for it
  WaitingForNetwork,  // the no-network dialog holds the continuation
  Skipped,            // nothing at all (a site without the dialog, offline, none ready)
};

class AdGates {
 public:
  // The interstitial gate. `extraPrecondition` is a site test that only the caller can compute
  // (the recycle counter); false skips the advertisement. An empty continuation is allowed.
  static GateOutcome Interstitial(const InterstitialSite& site, std::function<void()> continuation,
                                  bool extraPrecondition = true);
  // The rewarded gate: the video is requested whether or not one is ready.
  static GateOutcome Rewarded(const RewardedSite& site, std::function<void()> grant);

  // Mutes the music for an advertisement; it comes back to the player's own setting at the
  // close step, or when the application regains its focus (a rewarded video closed unearned).
  static void MuteForAd();
  // The music back to the player's setting (PlayerData::isBGMMute).
  static void RestorePlayerMusic();
};
