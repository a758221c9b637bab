#pragma once
// Runs a program of the build as a person runs it from the shell, for tests of the tools and
// of the game's command line.
#include <cstdio>
#include <filesystem>
#include <string>

namespace testing_support {

struct ProgramRun {
  int status = -1;
  std::string out;
};

// What becomes of the program's standard error (its log).
enum class ProgramLog { kDropped, kKept };

// Runs the program with the arguments; `out` holds its standard output, followed in place by
// its standard error when that is kept.
inline ProgramRun RunProgram(const std::filesystem::path& program, const std::string& arguments,
                             ProgramLog log = ProgramLog::kDropped) {
  ProgramRun run;
  const std::string command =
      program.string() + " " + arguments + (log == ProgramLog::kKept ? " 2>&1" : " 2>/dev/null");
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
  run.status = pclose(pipe);
  return run;
}

}  // namespace testing_support
