#pragma once
// Steps of the level road that driver scenarios share: screens shown, waiting on game time,
// the pop-ups closed after a level as a player closes them, and taps at world points.
#include <functional>
#include <string>

#include "support/harness.h"

namespace testing_support {

// Whether the registered screen is shown.
bool Shown(const std::string& screen);
// Frames until `done` holds, at most `seconds` of game time.
bool WaitFor(Harness& h, const std::function<bool()>& done, double seconds);
// Closes the pop-ups that stand over the home screen after a level (unlock, coin surprise and
// rating, sign-in, decoration offer), as a player would.
void CloseRoadPopUps(Harness& h);
// Presses and releases the pointer over a world point, a frame each.
void TapWorld(Harness& h, float x, float y, float z);

}  // namespace testing_support
