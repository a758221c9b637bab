#pragma once
// The headless driver: runs the real game without a window and executes a command script,
// one command a line, so that the game can be driven and inspected from outside. The C++
// test harness (tests/support) uses the same implementation.
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace driver {

// A command failed: the driver prints "error: <message>" and the script stops with status 1.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver;
using Command = std::function<void(Driver&, const std::vector<std::string>& args)>;

// Commands register themselves by name (a module adds its own commands in its own file).
void RegisterCommand(const std::string& name, Command command);
// A stand-in for a command whose module is not built yet; a real command always wins.
void RegisterPlaceholder(const std::string& name);

class Driver {
 public:
  explicit Driver(std::ostream& out, float frameSeconds = 1.0f / 60);

  // Runs one command line ("tap UIStart/btnStart"); blank lines and "#" comments do nothing.
  void Execute(const std::string& line);
  // Runs every line; returns 0, or 1 after printing "error: …" for the first failing line.
  int RunScript(std::istream& script);

  // Advances the game by whole frames.
  void Frames(int count);
  void Wait(double seconds);
  float frameSeconds() const { return frameSeconds_; }
  std::ostream& out() { return out_; }

  // Hooks the desktop front end uses to present frames while a script runs.
  std::function<void()> afterFrame;

 private:
  std::ostream& out_;
  float frameSeconds_;
};

// Splits a command line into words; the last word of commands that take a text keeps its
// blanks ("type PATH some text"), and paths may contain blanks when quoted "…".
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace driver
