// The game's command line as a person mistypes it: each unusable option is one "error:" line
// on standard error and exit status 1, before the game runs a frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/harness.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramLog;
using testing_support::ProgramRun;
using testing_support::RunProgram;

class CommandLineTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(lunchbox_)) GTEST_SKIP() << "lunchbox is not built";
    fs::create_directories(data_);
    fs::create_directories(levels_);
    std::ofstream(script_) << "frames 1\n";
    std::ofstream(file_) << "a file, not a folder";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The game with the arguments; a good data folder, script and backend unless given.
  ProgramRun Run(const std::string& arguments) {
    std::string all = "--headless --backend http://localhost:9 " + arguments;
    if (arguments.find("--data-dir") == std::string::npos) all += " --data-dir " + data_.string();
    if (arguments.find("--script") == std::string::npos) all += " --script " + script_.string();
    return RunProgram(lunchbox_, all, ProgramLog::kKept);
  }

  const fs::path lunchbox_ = fs::path(LUNCHBOX_BINARY_DIR) / "app/lunchbox";
  const fs::path dir_ = testing_support::MakeTempDir("command-line");
  const fs::path data_ = dir_ / "data", levels_ = dir_ / "levels";
  const fs::path script_ = dir_ / "script.txt", file_ = dir_ / "file.txt";
};

TEST_F(CommandLineTest, AGoodCommandLineRunsTheScript) {
  ProgramRun run = Run("");
  EXPECT_EQ(run.status, 0) << run.out;
}

TEST_F(CommandLineTest, EachUnusableOptionIsAnErrorLineAndStatusOne) {
  // A level text far beyond any level's size (sparse: it takes no disk).
  { std::ofstream(levels_ / "Level3.txt") << "x"; }
  fs::resize_file(levels_ / "Level3.txt", 1u << 30);
  struct Case {
    std::string arguments;
    std::string says;
  };
  const Case cases[] = {
      {"--data-dir " + file_.string(), "error: --data-dir " + file_.string()},
      // Not even root may create files in /proc.
      {"--data-dir /proc", "error: --data-dir /proc: cannot write into it"},
      {"--script " + dir_.string(), "error: --script " + dir_.string() + " is a folder"},
      {"--scene Scenes/NoSuchScene", "error: --scene: no scene Scenes/NoSuchScene"},
      {"--level-dir " + levels_.string(), "error: --level-dir: " + (levels_ / "Level3.txt").string()},
  };
  for (const Case& c : cases) {
    ProgramRun run = Run(c.arguments);
    EXPECT_EQ(run.status >> 8, 1) << c.arguments << "\n" << run.out;
    EXPECT_EQ(run.out.rfind(c.says, 0), 0u) << c.arguments << "\n" << run.out;
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line: " << run.out;
  }
  EXPECT_FALSE(fs::exists(data_ / "PlayerData.txt")) << "no game ran";
}

}  // namespace
