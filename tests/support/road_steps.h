#pragma once
// Steps of the level road that driver scenarios share: screens shown, waiting on game time,
// the pop-ups closed after a level as a player closes them, and taps at world points.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "game/core/player_data.h"
#include "support/harness.h"

namespace testing_support {

// A returning player at `frontier` (every level before it passed): no first-start pop-ups,
// and no app-open advertisement in the way once the driver says "sdk openAdReady false".
PlayerData ReturningAt(double frontier);
// Host options for a fresh data folder that holds `record` as its save.
driver::HostOptions WithSave(const PlayerData& record);

// Whether the registered screen is shown.
bool Shown(const std::string& screen);
// Frames until `done` holds, at most `seconds` of game time.
bool WaitFor(Harness& h, const std::function<bool()>& done, double seconds);
// Closes the pop-ups that stand over the home screen after a level (unlock, coin surprise and
// rating, sign-in, decoration offer), as a player would.
void CloseRoadPopUps(Harness& h);
// Where the main camera draws a world point, in screen pixels.
engine::Vector2 ScreenOf(const engine::Vector3& world);
// Presses and releases the pointer at a screen point, a frame each.
void TapScreen(Harness& h, const engine::Vector2& at);
// Presses the pointer at the path's first point, moves it through the others and lets go at
// the last, a frame each.
void DragAlong(Harness& h, const std::vector<engine::Vector2>& path);
// Presses and releases the pointer over a world point, a frame each.
void TapWorld(Harness& h, float x, float y, float z);

}  // namespace testing_support
