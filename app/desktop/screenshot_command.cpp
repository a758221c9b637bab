// The driver's "screenshot FILE" in the desktop build: writes the window's current frame as
// a PNG file.
#include "app/desktop/desktop_app.h"
#include "app/driver/driver.h"

namespace desktop {
namespace {

[[maybe_unused]] const bool registered = [] {
  driver::RegisterCommand("screenshot", [](driver::Driver&, const std::vector<std::string>& args) {
    if (args.size() != 1) throw driver::CommandError("usage: screenshot FILE");
    DesktopApp* app = DesktopApp::Current();
    if (!app)
      throw driver::CommandError("screenshot needs the desktop window (the game runs with --headless)");
    if (!app->SaveScreenshot(args[0])) throw driver::CommandError("cannot write the screenshot " + args[0]);
  });
  return true;
}();

}  // namespace
}  // namespace desktop
