// The game. Headless with --headless (for scripts and tests); the desktop window otherwise.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/driver/driver.h"
#include "app/driver/game_host.h"

int main(int argc, char** argv) {
  CLI::App app{"Lunch Box: pack the food into the boxes"};
  bool headless = false;
  driver::HostOptions options;
  std::string script;
  int frames = 0;
  app.add_flag("--headless", headless, "run without a window");
  app.add_option("--data-dir", options.dataDir, "folder for the save file (default: XDG data folder)");
  app.add_option("--script", script, "run the driver commands in FILE, then quit");
  app.add_option("--sdk-config", options.sdkConfig, "settings of the simulated phone SDK");
  app.add_option("--frames", frames, "headless without a script: run N frames, then quit");
  CLI11_PARSE(app, argc, argv);
  options.headless = headless;

  driver::GameHost host(options);
  driver::Driver runner(std::cout);
  if (!script.empty()) {
    std::ifstream in(script);
    if (!in) {
      std::cerr << "error: cannot read script " << script << "\n";
      return 1;
    }
    return runner.RunScript(in);
  }
  runner.Frames(frames > 0 ? frames : 600);
  return 0;
}
