// Checks every level text of a folder with the game's own reader: well-formed, every model
// known, every food fitting its slot shape, the mode rules, and solvable. Prints one line per
// level (with --solution also the moves of a complete solution); exits 1 when any level fails.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "game/puzzle/level_check.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CLI::App app{"Checks the level texts Level<N>.txt of a folder"};
  std::string folder;
  bool showSolution = false;
  app.add_option("folder", folder, "folder holding Level<N>.txt")->required()->check(CLI::ExistingDirectory);
  app.add_flag("--solution", showSolution, "print the moves of each level's solution");
  CLI11_PARSE(app, argc, argv);

  const std::regex name(R"(Level(\d+)\.txt)");
  std::vector<std::pair<int, fs::path>> levels;
  for (auto& entry : fs::directory_iterator(folder)) {
    std::smatch m;
    std::string file = entry.path().filename().string();
    if (entry.is_regular_file() && std::regex_match(file, m, name))
      levels.emplace_back(std::stoi(m[1]), entry.path());
  }
  std::sort(levels.begin(), levels.end());
  if (levels.empty()) {
    std::cerr << "no Level<N>.txt in " << folder << "\n";
    return 1;
  }

  int failures = 0;
  for (auto& [number, path] : levels) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    LevelCheckReport report = CheckLevelText(text.str(), number);
    std::cout << "Level" << number << ": " << report.Summary() << "\n";
    for (size_t i = 1; i < report.errors.size(); ++i) std::cout << "  also: " << report.errors[i] << "\n";
    if (showSolution)
      for (auto& move : report.solution) std::cout << "  " << move << "\n";
    if (!report.ok()) ++failures;
  }
  return failures ? 1 : 0;
}
