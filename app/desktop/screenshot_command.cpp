// The driver's "screenshot FILE" in the desktop build: writes the window's current frame as
// a PNG file.
#include "app/desktop/desktop_app.h"
#include "app/driver/driver.h"

namespace desktop {
namespace {

void Screenshot(driver::Driver&, const driver::Args& args) {
  DesktopApp* app = DesktopApp::Current();
  if (!app) throw driver::CommandError("screenshot needs the desktop window (the game runs with --headless)");
  if (!app->SaveScreenshot(args[0])) throw driver::CommandError("cannot write the screenshot " + args[0]);
}

[[maybe_unused]] const bool registered = driver::RegisterCommands({
    {"screenshot", "FILE", "writes the window's current frame as PNG (desktop build)", 1, 1, Screenshot},
});

}  // namespace
}  // namespace desktop
