/*
 * Shows the simulated SDK's current advertisement as a card and turns presses on it into a close
 * request. Current takes a fresh snapshot from the SDK, and both Draw and Press start from it, so
 * the card keeps no advertisement state of its own. What Draw leaves for Press is the screen size,
 * from which both derive the same button and panel rectangles.
 */
#include "app/desktop/ad_card.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/gl/screen_text.h"
#include "sdk/simulated_sdk.h"

namespace desktop {

AdCard::State AdCard::Current() {
  State s;
  auto* sdk = sdk_sim::SimulatedSdk::Current();
  if (!sdk) return s;
  auto ad = sdk->CurrentAd();
  if (!ad) return s;
  s.showing = true;
  s.kind = sdk_sim::AdKindName(ad->kind);
  // A negative closesAt means no end time was set, so the countdown runs from shownAt: shown at 10
  // with Now at 12, 3 seconds are left.
  double endsAt = ad->closesAt >= 0 ? ad->closesAt : ad->shownAt + kCloseAfterSeconds;
  s.secondsLeft = std::max(0.0, endsAt - sdk->Now());
  return s;
}

engine::Vector4 AdCard::CloseButton(int width, int height) {
  // The button is 12% of the width but at least 48 pixels, with a margin of 0.3 of its size: a
  // width of 1000 gives 120 pixels with its left edge at 844.
  float size = std::max(48.0f, width * 0.12f);
  return {width - size * 1.3f, height - size * 1.3f, size, size};
}

engine::Vector4 AdCard::Panel(int width, int height) {
  return {width * 0.08f, height * 0.3f, width * 0.84f, height * 0.4f};
}

void AdCard::Draw(engine::GLRenderBackend& r, engine::ScreenText& text) {
  // Stored before the early return, so Press has a size to test against even when the card has
  // appeared since the last picture.
  width_ = r.width();
  height_ = r.height();
  State s = Current();
  if (!s.showing) return;
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  r.DrawScreenRect({0, 0, w, h}, engine::Color(0.12f, 0.12f, 0.14f, 1));
  r.DrawScreenRect(Panel(width_, height_), engine::Color(0.95f, 0.95f, 0.93f, 1));
  const int big = std::max(16, height_ / 22), small = std::max(12, height_ / 40);
  const engine::Color ink(0.15f, 0.15f, 0.2f, 1);
  using Align = engine::ScreenText::Align;
  text.Draw(r, "Advertisement", w / 2, h * 0.62f, big, ink, Align::Center);
  text.Draw(r, s.kind, w / 2, h * 0.62f - big * 1.6f, small, engine::Color(0.4f, 0.4f, 0.45f, 1),
            Align::Center);
  if (s.secondsLeft > 0) {
    // Rounding up keeps a 0 off the card: 4.2 seconds show as 5, and 0.3 as 1.
    std::string count = std::to_string(static_cast<int>(std::ceil(s.secondsLeft)));
    text.Draw(r, count, w / 2, h * 0.45f, big * 2, engine::Color(0.9f, 0.45f, 0.2f, 1), Align::Center);
    return;
  }
  engine::Vector4 b = CloseButton(width_, height_);
  r.DrawScreenRect(b, engine::Color(0.85f, 0.3f, 0.25f, 1));
  // The rectangle holds x, y, width and height in x, y, z and w, so b.w is the button's height
  // here.
  text.Draw(r, "X", b.x + b.z / 2, b.y + b.w * 0.8f, static_cast<int>(b.w * 0.6f), engine::Color::White(),
            Align::Center);
  text.Draw(r, "Close", w / 2, h * 0.45f, big, ink, Align::Center);
}

bool AdCard::Press(const engine::Vector2& p) {
  State s = Current();
  if (!s.showing) return false;
  engine::Vector4 b = CloseButton(width_, height_);
  auto inside = [&p](const engine::Vector4& r) {
    return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
  };
  // The X, or the card with its "Close" once the countdown is over.
  bool onButton = inside(b) || inside(Panel(width_, height_));
  // The rectangles are tested against the size of the latest Draw, and a press during the
  // countdown closes nothing.
  if (s.secondsLeft <= 0 && onButton) {
    try {
      if (auto* sdk = sdk_sim::SimulatedSdk::Current()) sdk->CloseAd();
    } catch (const std::exception& e) {
      // An exception from the SDK ends here as a warning, so the press still counts as taken.
      engine::Log::Warning(std::string("advertisement card: ") + e.what());
    }
  }
  return true;
}

}  // namespace desktop
