/*
 * Turns script text into calls on the running game. Rows gathered in one table during static
 * initialisation are looked up by a line's first word, and the row's function gets the remaining
 * words plus the driver. Handlers move time on through Frames, which ticks the engine and then
 * calls the afterFrame hook. Failures travel as exceptions up to RunScript, which turns the first
 * one into an error line and status 1.
 */
#include "app/driver/driver.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace driver {
namespace {

// Built on first call, so registration from another file's static initialiser works in whatever
// order those run.
std::map<std::string, CommandRow>& Table() {
  static std::map<std::string, CommandRow> table;
  return table;
}

}  // namespace

bool RegisterCommands(std::vector<CommandRow> rows) {
  for (auto& row : rows) {
    // Copied first because the row, name included, is moved from in the next statement, while the
    // error text still needs the name.
    std::string name = row.name;
    if (!Table().emplace(name, std::move(row)).second)
      throw std::logic_error("driver command \"" + name + "\" is registered twice");
  }
  return true;
}

std::vector<const CommandRow*> CommandTable() {
  std::vector<const CommandRow*> rows;
  for (auto& [name, row] : Table()) rows.push_back(&row);
  return rows;
}

Driver::Driver(std::ostream& out, float frameSeconds)
    : pointer{[](const engine::Vector2& at) { engine::Input::SimulatePointerDown(at); },
              [](const engine::Vector2& at) { engine::Input::SimulatePointerMove(at); },
              [](const engine::Vector2& at) { engine::Input::SimulatePointerUp(at); }},
      out_(out),
      frameSeconds_(frameSeconds) {}

// Quotes only toggle whether blanks split, so "A B"/c is the single word A B/c. The flag any keeps
// an empty quoted word as an argument, and an unclosed quote runs to the end of the line.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
      any = true;
    } else if ((ch == ' ' || ch == '\t') && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += ch;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    engine::Engine::Current().Tick(frameSeconds_);
    if (afterFrame) afterFrame();
  }
}

int Driver::FramesFor(double seconds) const {
  if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxSeconds)
    throw CommandError("not a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)));
  // The small subtraction absorbs rounding: a quotient of 3.0000000001 gives 3 frames, not 4.
  return static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9));
}

void Driver::Wait(double seconds) {
  Frames(FramesFor(seconds));
}

void Driver::Execute(const std::string& line) {
  auto words = SplitWords(line);
  if (words.empty() || words[0].starts_with("#")) return;
  auto it = Table().find(words[0]);
  if (it == Table().end()) throw CommandError("unknown command \"" + words[0] + "\"");
  const CommandRow& row = it->second;
  Args args(words.begin() + 1, words.end());
  // Handlers index their arguments up to minArgs without checking, so this must come before run.
  if (args.size() < row.minArgs || args.size() > row.maxArgs) throw CommandError("usage: " + row.usage());
  row.run(*this, args);
}

int Driver::RunScript(std::istream& script) {
  std::string line;
  // Stays 0 during the start-up frame, so a failure there is reported without a line number.
  int number = 0;
  try {
    // The game starts up in its first frame (the save is read, the first screen opens): the
    // script begins after it.
    if (engine::Time::frameCount() == 0) Frames(1);
    while (std::getline(script, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Execute(line);
      out_.flush();  // whoever reads the answers through a pipe has each once it is given
    }
  } catch (const std::exception& e) {
    out_ << "error: " << e.what();
    if (number > 0) out_ << " (line " << number << ")";
    out_ << std::endl;
    return 1;
  }
  out_.flush();
  return 0;
}

}  // namespace driver
