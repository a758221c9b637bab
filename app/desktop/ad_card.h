#pragma once
// The simulated SDK's full-screen advertisement as the desktop shows it: a plain card over
// the game with "Advertisement" and a countdown; when it runs out, a close button (and the
// card itself, which then says "Close") closes the advertisement through the SDK.
#include <optional>

#include "engine/math/types.h"

namespace engine {
class GLRenderBackend;
class ScreenText;
}  // namespace engine

namespace desktop {

class AdCard {
 public:
  // Seconds before the close button shows for an advertisement that stays until closed.
  static constexpr double kCloseAfterSeconds = 5;

  struct State {
    bool showing = false;
    double secondsLeft = 0;  // of the countdown; 0 once the close button shows
    const char* kind = "";
  };
  // What the SDK is showing now.
  static State Current();

  void Draw(engine::GLRenderBackend& renderer, engine::ScreenText& text);
  // A press at a screen point: the card takes every press while it shows; the close button
  // closes the advertisement. True when the card took the press.
  bool Press(const engine::Vector2& point);

 private:
  static engine::Vector4 CloseButton(int width, int height);
  static engine::Vector4 Panel(int width, int height);
  int width_ = 0, height_ = 0;
};

}  // namespace desktop
