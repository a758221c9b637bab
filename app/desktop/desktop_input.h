#pragma once
// Window input turned into the engine's input: the mouse is the primary pointer (finger 0),
// the keyboard feeds key presses and typed text. Holding Ctrl while pressing the mouse makes
// a two-finger pinch around the window's centre: finger 1 mirrors the mouse through it.
#include <functional>

#include "engine/input/key_code.h"
#include "engine/math/types.h"

union SDL_Event;

namespace desktop {

class DesktopInput {
 public:
  // `toScreen` turns window coordinates (points, origin top left) into screen pixels
  // (origin bottom left); `screenCentre` is the pinch's centre in screen pixels.
  DesktopInput(std::function<engine::Vector2(int, int)> toScreen,
               std::function<engine::Vector2()> screenCentre)
      : toScreen_(std::move(toScreen)), screenCentre_(std::move(screenCentre)) {}

  // A press that something above the game (the advertisement card) takes: true when taken.
  std::function<bool(const engine::Vector2&)> intercept;

  void Handle(const SDL_Event& e);
  bool pinching() const { return pinching_; }

  static engine::KeyCode KeyFromSdl(int sdlKey);

 private:
  engine::Vector2 Mirror(const engine::Vector2& p) const { return screenCentre_() * 2.0f - p; }
  void Press(const engine::Vector2& p, bool pinch);
  void Move(const engine::Vector2& p);
  void Release(const engine::Vector2& p);

  std::function<engine::Vector2(int, int)> toScreen_;
  std::function<engine::Vector2()> screenCentre_;
  bool down_ = false;
  bool pinching_ = false;
};

}  // namespace desktop
