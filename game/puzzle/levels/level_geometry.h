#pragma once
// Proves a level playable on screen. The level is laid out as play lays it out, in a stage made
// from the play scene (its camera and the level controller's anchors), with the camera at its
// play pose, and looked at on a tall and on a wide screen:
// - every box, dish, food and drag-mode target lies whole inside the picture, no box under the
//   in-level bar's top row;
// - the box in play (each box lifted out of a stack) has every cell at least kMinTouchShare of
//   a 9:16 screen's width wide and deep, in click mode above the food slider's area; every
//   food's pick area (drag mode: where a press grabs it; click mode: its dish, where a tap in
//   the slider's area chooses it) is as large;
// - drag mode (the food tray does not scroll): a press on each food grabs that food, and with
//   the pointer on the projected centre of each ghost it fits (on the screen) the carried food
//   is drawn there and letting go fills that ghost;
// - click mode: each dish comes into view with its foods once the food slider is scrolled to it;
// - every target stands on the cells that its food's footprint covers, one food a cell.
#include <string>
#include <vector>

#include "game/puzzle/levels/items_data.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class UIGame;

struct ScreenShape {
  const char* name;
  int width;
  int height;
};
inline constexpr ScreenShape kTallScreen{"9:16", 540, 960};
inline constexpr ScreenShape kWideScreen{"3:4", 720, 960};
// The smallest cell or pick area on screen: 48 dp, 11 % of the width of a 9:16 phone, taken of a
// screen's height (a wider screen of the same height shows the play pose as large).
inline constexpr float kMinTouchShare = 0.11f;
inline constexpr float kMinTouchOfHeight = kMinTouchShare * 9.0f / 16.0f;
// The box the player fills (the only one, or each box lifted out of a stack) spans at least this
// share of a 9:16 screen's width, taken of the screen's height as above.
inline constexpr float kMinBoxWidthShare = 0.5f;

// How both level checks name a food in their fault lines: its model name and id, "Egg (71)"
// ("?" for an id the food table lacks).
std::string LevelFoodName(int id);

// The faults found, one line each ("record 14: ..."); empty when the layout holds. The records
// must name known models. The level is made by the level controller's reader and laid out by its
// ActiveAll. Makes its own engine when none runs; the screen size, the level mode, the game
// state's level lists and selection, and the objects it makes are put back or destroyed before it
// returns.
std::vector<std::string> CheckLevelGeometry(const std::vector<ItemsData>& records);
// How a shipped level frames its boxes, on the same stage and screens: the box in play (the only
// one, or each box lifted out of a stack) spans at least kMinBoxWidthShare of the width, and
// each box of a stack at rest shows a finger's size of itself in the box area, where a tap lifts
// it out. A level made in the editor need not hold these.
std::vector<std::string> CheckLevelFraming(const std::vector<ItemsData>& records);

// The play scene's camera and level controller, made apart from the rest of the scene (no game
// manager, no screens), with the camera at its play pose: levels laid out under this controller's
// anchors stand where play puts them. The caller destroys `root`.
struct PlayStage {
  engine::GameObject* root = nullptr;
  engine::Camera* camera = nullptr;
  UIGame* game = nullptr;
  // Reference pixels (of 1920) from the top of the screen that the in-level bar's top row covers.
  float topBarDepth = 0;
  // The put-in panel's divide between box and slider area: reference pixels from the middle.
  float sliderDivide = -400;
  // The in-level bar's recycle button, shown while a box is lifted out of a stack: its corners in
  // reference pixels from the bottom left corner (x measured from the right edge when anchored
  // there: xFromRight).
  struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool xFromRight = false;
  } recycleButton;
};
// Fills `error` (and may leave `root` set, to be destroyed) when the scene cannot give a stage.
PlayStage BuildPlayStage(std::string& error);
