#pragma once
// Pointer, touch and key state of the current frame, and the scripted input that feeds it.
//
// Every source of input goes through the Simulate* calls: tests and the headless driver call
// them directly, the desktop front end translates its window events into them. Events queue
// up and take effect at the start of the next frame (the engine's Input phase); one pointer
// or key changes state at most once per frame (a press and a release queued together take
// two frames), so no press is ever lost between frames.
//
// Screen points are pixels with the origin at the bottom left. Finger 0 also drives mouse
// button 0 and the mouse position, as on a phone.
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class Input {
 public:
  // Touches of this frame (a touch that ended stays listed for its last frame).
  static int touchCount();
  static Touch GetTouch(int index);
  // With multi-touch off only the first finger down is reported; further fingers are ignored.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  static Vector2 mousePosition();
  // Whether a hovering mouse has been seen (desktop); phones have none.
  static bool mousePresent();
  static Vector2 mouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // Characters typed this frame (UTF-8).
  static const std::string& inputString();

  // Scripted input, applied at the start of the next frame.
  static void SimulatePointerDown(const Vector2& position, int fingerId = 0);
  static void SimulatePointerMove(const Vector2& position, int fingerId = 0);
  static void SimulatePointerUp(const Vector2& position, int fingerId = 0);
  static void SimulatePointerUp(int fingerId = 0);
  // A mouse that moves without a button held (hover).
  static void SimulateMouseMove(const Vector2& position);
  static void SimulateScroll(const Vector2& delta);
  static void SimulateKeyDown(KeyCode key);
  static void SimulateKeyUp(KeyCode key);
  static void SimulateText(const std::string& utf8);

  // Makes sure the input state of the running engine exists and is advanced every frame.
  static void EnsureInstalled();
};

}  // namespace engine
