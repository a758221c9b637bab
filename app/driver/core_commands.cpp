// Driver commands that need only the engine: time, the clock, focus, printing objects.
#include <vector>

#include "app/driver/driver.h"
#include "app/driver/inspect.h"
#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/platform/application_events.h"
#include "engine/platform/clock.h"

namespace driver {
namespace {

std::vector<PathRoot>& PathRoots() {
  static std::vector<PathRoot> roots;
  return roots;
}

std::vector<Describer>& Describers() {
  static std::vector<Describer> describers;
  return describers;
}

void Need(const std::vector<std::string>& args, size_t count, const char* usage) {
  if (args.size() != count) throw CommandError(std::string("usage: ") + usage);
}

std::string Joined(const std::vector<std::string>& args, size_t from) {
  std::string s;
  for (size_t i = from; i < args.size(); ++i) s += (i > from ? " " : "") + args[i];
  return s;
}

int ParseCount(const std::string& text) {
  auto n = engine::ParseInt(text);
  if (!n || *n < 0) throw CommandError("not a frame count: " + text);
  return *n;
}

const bool registered = [] {
  RegisterCommand("frames", [](Driver& d, const std::vector<std::string>& a) {
    Need(a, 1, "frames N");
    d.Frames(ParseCount(a[0]));
  });
  RegisterCommand("wait", [](Driver& d, const std::vector<std::string>& a) {
    Need(a, 1, "wait SECONDS");
    auto s = engine::ParseDouble(a[0]);
    if (!s || *s < 0) throw CommandError("not a number of seconds: " + a[0]);
    d.Wait(*s);
  });
  RegisterCommand("print", [](Driver& d, const std::vector<std::string>& a) {
    if (a.empty()) throw CommandError("usage: print PATH");
    std::string path = Joined(a, 0);
    std::string value = Describe(FindObject(path));
    d.out() << path << ": " << value << "\n";
  });
  // expect PATH VALUE: what `print PATH` would say must be VALUE.
  RegisterCommand("expect", [](Driver&, const std::vector<std::string>& a) {
    if (a.size() < 2) throw CommandError("usage: expect PATH VALUE");
    std::string got = Describe(FindObject(a[0]));
    std::string want = Joined(a, 1);
    if (got != want)
      throw CommandError("expected " + a[0] + " to be \"" + want + "\" but it is \"" + got + "\"");
  });
  RegisterCommand("focus", [](Driver& d, const std::vector<std::string>& a) {
    Need(a, 1, "focus lost|gained");
    if (a[0] != "lost" && a[0] != "gained") throw CommandError("usage: focus lost|gained");
    engine::ApplicationEvents::PostFocus(a[0] == "gained");
    d.Frames(1);
  });
  RegisterCommand("clock", [](Driver&, const std::vector<std::string>& a) {
    Need(a, 2, "clock YYYY-MM-DD HH:MM:SS");
    int Y, M, D, h, m, s;
    char tail;
    if (std::sscanf((a[0] + " " + a[1]).c_str(), "%d-%d-%d %d:%d:%d%c", &Y, &M, &D, &h, &m, &s, &tail) != 6)
      throw CommandError("not a time: " + a[0] + " " + a[1]);
    auto t = engine::Clock::FromLocal(Y, M, D, h, m, s);
    if (!t) throw CommandError("no such local time: " + a[0] + " " + a[1]);
    engine::Clock::Set(*t);
  });
  return true;
}();

}  // namespace

void RegisterDescriber(Describer describer) {
  Describers().push_back(std::move(describer));
}

void RegisterPathRoot(PathRoot root) {
  PathRoots().push_back(std::move(root));
}

engine::GameObject& FindObject(const std::string& path) {
  if (engine::GameObject* found = engine::Engine::Current().FindByPath(path)) return *found;
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (auto& root : PathRoots()) {
    engine::GameObject* start = root(first);
    if (!start) continue;
    if (slash == std::string::npos) return *start;
    if (engine::Transform* t = start->transform().Find(path.substr(slash + 1))) return t->gameObject();
  }
  throw CommandError("no object at " + path);
}

std::string Describe(engine::GameObject& object) {
  for (auto& d : Describers())
    if (auto text = d(object)) return *text;
  return object.activeInHierarchy() ? "active" : "inactive";
}

}  // namespace driver
