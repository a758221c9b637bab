#include "app/driver/driver.h"

#include <cmath>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/guard.h"

namespace driver {
namespace {

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

}  // namespace

void RegisterCommand(const std::string& name, Command command) {
  Commands()[name] = std::move(command);
}

void RegisterPlaceholder(const std::string& name) {
  Commands().try_emplace(
      name, [](Driver&, const std::vector<std::string>&) { throw CommandError("not available yet"); });
}

Driver::Driver(std::ostream& out, float frameSeconds) : out_(out), frameSeconds_(frameSeconds) {}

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

void Driver::Wait(double seconds) {
  Frames(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9)));
}

void Driver::Execute(const std::string& line) {
  auto words = SplitWords(line);
  if (words.empty() || words[0].starts_with("#")) return;
  auto it = Commands().find(words[0]);
  if (it == Commands().end()) throw CommandError("unknown command \"" + words[0] + "\"");
  std::vector<std::string> args(words.begin() + 1, words.end());
  it->second(*this, args);
}

int Driver::RunScript(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      Execute(line);
    } catch (const std::exception& e) {
      out_ << "error: " << e.what() << " (line " << number << ")" << std::endl;
      return 1;
    }
  }
  out_.flush();
  return 0;
}

}  // namespace driver
