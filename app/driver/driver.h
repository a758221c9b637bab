#pragma once
// The headless driver: runs the real game without a window and executes a command script,
// one command a line, so that the game can be driven and inspected from outside. The C++
// test harness (tests/support) uses the same implementation.
#include <cstddef>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace driver {

// A command failed: the driver prints "error: <message>" and the script stops with status 1.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver;
using Args = std::vector<std::string>;
using Command = std::function<void(Driver&, const Args& args)>;

inline constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

// One row of the command table. The driver checks the number of arguments against the row
// before it runs the command, and `help` prints the rows.
struct CommandRow {
  std::string name;
  std::string args;  // the usage after the name: "X1 Y1 X2 Y2 SECONDS"
  std::string what;  // one line for `help`
  std::size_t minArgs = 0;
  std::size_t maxArgs = 0;  // kAnyCount: the last argument is a text or a path with blanks
  Command run;
  std::string usage() const { return args.empty() ? name : name + " " + args; }
};

// Adds a module's rows to the table, from a static initialiser of the module's own
// app/driver/<module>_commands.cpp:
//   const bool registered = RegisterCommands({{"tap", "PATH", "press and release ...", 1, kAnyCount, Tap}});
// A name already in the table is a programming error (std::logic_error).
bool RegisterCommands(std::vector<CommandRow> rows);
// The table, by name.
std::vector<const CommandRow*> CommandTable();

class Driver {
 public:
  explicit Driver(std::ostream& out, float frameSeconds = 1.0f / 60);

  // Runs one command line ("tap UIStart/btnStart"); blank lines and "#" comments do nothing.
  void Execute(const std::string& line);
  // Runs the start-up frame (when the engine has not run one yet), then every line; returns
  // 0, or 1 after printing "error: …" for the first failing line.
  int RunScript(std::istream& script);

  // Advances the game by whole frames.
  void Frames(int count);
  // Advances the game by the whole frames that cover `seconds` (0 to kMaxSeconds).
  void Wait(double seconds);
  // The frames that cover `seconds`, or CommandError for a number that is not finite or
  // lies outside 0 to kMaxSeconds.
  int FramesFor(double seconds) const;
  static constexpr double kMaxSeconds = 24 * 60 * 60;
  float frameSeconds() const { return frameSeconds_; }
  std::ostream& out() { return out_; }

  // Hooks the desktop front end uses to present frames while a script runs.
  std::function<void()> afterFrame;

  // Where the commands' presses, moves and releases of the pointer go, at screen pixels: the
  // engine's input by default; the desktop front end sends them through its window as mouse
  // events, so that a script plays the way a person with a mouse does.
  struct Pointer {
    std::function<void(const engine::Vector2&)> down, move, up;
  };
  Pointer pointer;
  void PointerDown(const engine::Vector2& at) { pointer.down(at); }
  void PointerMove(const engine::Vector2& at) { pointer.move(at); }
  void PointerUp(const engine::Vector2& at) { pointer.up(at); }
  // A finger's tap at `at`: press, a frame, release, a frame.
  void Tap(const engine::Vector2& at) {
    PointerDown(at);
    Frames(1);
    PointerUp(at);
    Frames(1);
  }

 private:
  std::ostream& out_;
  float frameSeconds_;
};

// Splits a command line into words; paths and texts may contain blanks when quoted "…".
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace driver
