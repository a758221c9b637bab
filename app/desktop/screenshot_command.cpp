// The driver's window commands in the desktop build: "screenshot FILE" writes the window's
// current frame as a PNG file; "window WIDTH HEIGHT" resizes the window (a phone's 1080 x 1920).
#include "app/desktop/desktop_app.h"
#include "app/driver/driver.h"
#include "engine/core/text.h"

namespace desktop {
namespace {

void Screenshot(driver::Driver&, const driver::Args& args) {
  DesktopApp* app = DesktopApp::Current();
  if (!app) throw driver::CommandError("screenshot needs the desktop window (the game runs with --headless)");
  if (!app->SaveScreenshot(args[0])) throw driver::CommandError("cannot write the screenshot " + args[0]);
}

void Window(driver::Driver&, const driver::Args& args) {
  DesktopApp* app = DesktopApp::Current();
  if (!app) throw driver::CommandError("window needs the desktop window (the game runs with --headless)");
  const auto width = engine::ParseInt(args[0]), height = engine::ParseInt(args[1]);
  auto fits = [](const std::optional<int>& side) { return side && *side >= 64 && *side <= 8192; };
  if (!fits(width) || !fits(height))
    throw driver::CommandError("window takes a width and a height in pixels, 64 to 8192");
  app->ResizeWindow(*width, *height);
}

[[maybe_unused]] const bool registered = driver::RegisterCommands({
    {"screenshot", "FILE", "writes the window's current frame as PNG (desktop build)", 1, 1, Screenshot},
    {"window", "WIDTH HEIGHT", "resizes the window to WIDTH x HEIGHT pixels (desktop build)", 2, 2, Window},
});

}  // namespace
}  // namespace desktop
