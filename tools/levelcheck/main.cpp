// Checks every level text of a folder with the game's own reader: well-formed, every model
// known, every food fitting its slot shape, the mode rules, playable on screen, and solvable; with
// --shipped also framed as a shipped level is (the box in play fills most of the width, each box
// of a stack can be tapped). Prints one line
// per level (with --solution also the moves of a complete solution); exits 1 when any level fails.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/engine.h"
#include "game/puzzle/levels/level_check.h"
#include "game/puzzle/models/model_kit.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CLI::App app{"Checks the level texts Level<N>.txt of a folder"};
  std::string folder;
  bool showSolution = false;
  bool shipped = false;
  app.add_option("folder", folder, "folder holding Level<N>.txt")->required()->check(CLI::ExistingDirectory);
  app.add_flag("--solution", showSolution, "print the moves of each level's solution");
  app.add_flag("--shipped", shipped, "also prove the framing every shipped level holds");
  CLI11_PARSE(app, argc, argv);

  // One engine and one set of models for every level's look at the play scene.
  engine::Engine engine;
  RegisterModelKit();

  std::vector<std::pair<int, fs::path>> levels;
  int failures = 0;
  for (auto& entry : fs::directory_iterator(folder)) {
    std::string file = entry.path().filename().string();
    LevelFileName name = ParseLevelFileName(file);
    if (!entry.is_regular_file() || !name.isLevel) continue;
    if (!name.number) {
      std::cout << file << ": INVALID: the level number is too large\n";
      ++failures;
      continue;
    }
    levels.emplace_back(*name.number, entry.path());
  }
  std::sort(levels.begin(), levels.end());
  if (levels.empty() && !failures) {
    std::cerr << "no Level<N>.txt in " << folder << "\n";
    return 1;
  }

  for (auto& [number, path] : levels) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    LevelCheckReport report =
        shipped ? CheckShippedLevelText(text.str(), number) : CheckLevelText(text.str(), number);
    std::cout << "Level" << number << ": " << report.Summary();
    if (report.ok() && report.mode == modeType::clickmode)
      std::cout << ", stuck in " << static_cast<int>(report.stuckShare * 100 + 0.5)
                << "% of random play-outs";
    std::cout << "\n";
    for (size_t i = 1; i < report.errors.size(); ++i) std::cout << "  also: " << report.errors[i] << "\n";
    if (showSolution)
      for (auto& move : report.solution) std::cout << "  " << move << "\n";
    if (!report.ok()) ++failures;
  }
  return failures ? 1 : 0;
}
