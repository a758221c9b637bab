/*
 * Translates SDL events into simulated engine input. Handle picks the event apart, converts window
 * points to screen pixels and passes left-button events on to Press, Move and Release. These share
 * down_ and pinching_, which record whether the game holds a pointer and whether a mirrored second
 * one goes with it. A press must be accepted before moves count as drags or a release has an
 * effect.
 */
#include "app/desktop/desktop_input.h"

#include <SDL2/SDL.h>

#include "engine/input/input.h"

namespace desktop {

using engine::Input;
using engine::KeyCode;

KeyCode DesktopInput::KeyFromSdl(int key) {
  // Letters, digits and the ASCII controls share their codes.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
  switch (key) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    // The back key of Android devices acts as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_KP_0:
      return KeyCode::Keypad0;
    case SDLK_KP_1:
    case SDLK_KP_2:
    case SDLK_KP_3:
    case SDLK_KP_4:
    case SDLK_KP_5:
    case SDLK_KP_6:
    case SDLK_KP_7:
    case SDLK_KP_8:
    case SDLK_KP_9:  // SDL numbers the keypad 1 to 9, then 0
      // Relies on consecutive codes on both sides: SDLK_KP_5 lies 4 after SDLK_KP_1 and so gives
      // the code 4 after Keypad1.
      return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    default:
      break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
  // Handle drops keys that map to None, so an unlisted key has no effect as a key press.
  return KeyCode::None;
}

void DesktopInput::Press(const engine::Vector2& p, bool pinch) {
  down_ = true;
  // The choice is made once per press: letting go of Ctrl during the drag does not end the pinch.
  pinching_ = pinch;
  Input::SimulatePointerDown(p, 0);
  // Around a centre of (270, 480), a mouse at (300, 500) puts finger 1 at (240, 460).
  if (pinching_) Input::SimulatePointerDown(Mirror(p), 1);
}

void DesktopInput::Move(const engine::Vector2& p) {
  // With no button held, the mouse only hovers and no finger moves.
  if (!down_) {
    Input::SimulateMouseMove(p);
    return;
  }
  Input::SimulatePointerMove(p, 0);
  if (pinching_) Input::SimulatePointerMove(Mirror(p), 1);
}

void DesktopInput::Release(const engine::Vector2& p) {
  // A release without an accepted press is dropped, as after a press the card took or one
  // cancelled by a focus loss.
  if (!down_) return;
  Input::SimulatePointerUp(p, 0);
  if (pinching_) Input::SimulatePointerUp(Mirror(p), 1);
  down_ = pinching_ = false;
}

void DesktopInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT || down_) break;
      // A taken press leaves down_ false, so the motion that follows is a hover and its release is
      // ignored.
      if (intercept && intercept(toScreen_(e.button.x, e.button.y))) break;
      Press(toScreen_(e.button.x, e.button.y), (SDL_GetModState() & KMOD_CTRL) != 0);
      break;
    case SDL_MOUSEMOTION:
      Move(toScreen_(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) Release(toScreen_(e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::SimulateScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    case SDL_KEYDOWN:
      // Automatic repeats are not new key presses; repeated characters still arrive as
      // SDL_TEXTINPUT.
      if (!e.key.repeat)
        if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None) Input::SimulateKeyDown(k);
      break;
    case SDL_KEYUP:
      if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None) Input::SimulateKeyUp(k);
      break;
    case SDL_TEXTINPUT:
      Input::SimulateText(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      // A pointer held while the window loses focus is let go, as a phone cancels touches.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && down_) {
        // A window event carries no mouse position, so the pointers are lifted without one.
        Input::SimulatePointerUp(0);
        if (pinching_) Input::SimulatePointerUp(1);
        // Clearing both flags makes the later button release a no-op, so the game does not get a
        // second pointer up.
        down_ = pinching_ = false;
      }
      break;
    default:
      break;
  }
}

}  // namespace desktop
