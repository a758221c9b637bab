// The game's executable. For now it runs the engine headless for a few frames.
#include <CLI/CLI.hpp>

#include "engine/core/engine.h"

int main(int argc, char** argv) {
  CLI::App app{"Lunch box packing puzzle"};
  bool headless = false;
  app.add_flag("--headless", headless, "run without a window");
  CLI11_PARSE(app, argc, argv);
  engine::Engine engine;
  for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
  return 0;
}
