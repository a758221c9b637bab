// The game: a desktop window by default; with --headless no window (scripts and tests).
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/driver/driver.h"
#include "app/driver/game_host.h"
#ifdef LUNCHBOX_DESKTOP
#include "app/desktop/desktop_app.h"
#endif

#ifdef LUNCHBOX_WINDOW_PROGRAM
// This program leaves the desktop layer out, so that a headless run loads no SDL or GL; the
// window program beside it has that layer and takes the same command line.
int RunWindowProgram(char** argv) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  const auto program =
      (error ? std::filesystem::path(argv[0]) : self).parent_path() / LUNCHBOX_WINDOW_PROGRAM;
  ::execv(program.c_str(), argv);
  std::cerr << "error: cannot start " << program.string() << ": " << std::strerror(errno) << "\n";
  return 1;
}
#endif

int main(int argc, char** argv) {
  CLI::App app{"Lunch Box: pack the food into the boxes"};
  bool headless = false;
  driver::HostOptions options;
  std::string script;
  int frames = 0;
  app.add_flag("--headless", headless, "run without a window");
  app.add_option("--data-dir", options.dataDir, "folder for the save file (default: the XDG data folder)");
  app.add_option("--script", script, "run the driver commands in FILE, then quit");
  app.add_option("--sdk-config", options.sdkConfig, "settings file of the simulated phone SDK");
  app.add_option(
      "--scene", options.scene,
      "open this scene (\"Scenes/Main\"), the level editor (\"editor\") or show this template alone "
      "(\"Prefabs/Widgets/ScrollView\")");
  app.add_option("--backend", options.backend, "base URL of the backend, e.g. http://localhost:8080");
  app.add_option("--level-dir", options.levelDir,
                 "folder of Level<N>.txt: the level editor's files, or levels the game plays in place of "
                 "its own (default: the game's own)");
  app.add_option("--frames", frames, "headless without a script: run N frames, then quit");
  CLI11_PARSE(app, argc, argv);
#ifdef LUNCHBOX_WINDOW_PROGRAM
  if (!headless) return RunWindowProgram(argv);
#endif
#ifndef LUNCHBOX_DESKTOP
  headless = true;  // this build has no window
#endif
  options.headless = headless;

  std::ifstream in;
  if (!script.empty()) {
    // A folder opens as a stream that reads nothing: it would run no command and exit 0.
    std::error_code ec;
    if (std::filesystem::is_directory(script, ec)) {
      std::cerr << "error: --script " << script << " is a folder, not a script file\n";
      return 1;
    }
    in.open(script);
    if (!in) {
      std::cerr << "error: cannot read script " << script << "\n";
      return 1;
    }
  }
  try {
    driver::GameHost host(options);
    driver::Driver runner(std::cout);
#ifdef LUNCHBOX_DESKTOP
    if (!headless) {
      desktop::DesktopOptions window;
      window.vignette = 0.32f;  // the table darkens towards the edges, so the box draws the eye
      return script.empty() ? desktop::RunDesktop(window, {}) : desktop::RunDesktopScript(window, runner, in);
    }
#endif
    if (!script.empty()) return runner.RunScript(in);
    runner.Frames(frames > 0 ? frames : 600);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
}
