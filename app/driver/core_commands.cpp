// Driver commands that need only the engine: help, time, the clock, focus, printing objects,
// and the paths that name objects.
#include <algorithm>
#include <optional>
#include <regex>
#include <typeindex>
#include <vector>

#include "app/driver/arguments.h"
#include "app/driver/driver.h"
#include "app/driver/inspect.h"
#include "engine/assets/component_registry.h"
#include "engine/core/application_events.h"
#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/platform/clock.h"

namespace driver {
namespace {

// The wall clock starts at Unix time 0.
constexpr int kFirstClockYear = 1970;

// The list is built on the first call, so a static initialiser in another source file can register
// a root before this file's own statics are set up.
std::vector<PathRoot>& PathRoots() {
  static std::vector<PathRoot> roots;
  return roots;
}

std::vector<Describer>& Describers() {
  static std::vector<Describer> describers;
  return describers;
}

void Help(Driver& d, const Args&) {
  std::size_t width = 0;
  auto rows = CommandTable();
  // The widest usage must be known before the first row prints. As no usage exceeds it, the
  // unsigned padding below cannot wrap, and at least two blanks stand before each description.
  for (const CommandRow* row : rows) width = std::max(width, row->usage().size());
  for (const CommandRow* row : rows)
    d.out() << row->usage() << std::string(width + 2 - row->usage().size(), ' ') << row->what << "\n";
}

void Print(Driver& d, const Args& a) {
  std::string path = Joined(a, 0);
  // Found first: a missing path is an error line of its own, not the end of a "PATH: " line.
  std::string description = Describe(FindObject(path));
  d.out() << path << ": " << description << "\n";
}

void Expect(Driver&, const Args& a) {
  // Unlike print, which joins all its words into the path, only the first word is the path here,
  // so a path with blanks must be quoted. The rest is the value, and unquoted runs of blanks in it
  // shrink to one.
  std::string got = Describe(FindObject(a[0]));
  std::string want = Joined(a, 1);
  if (got != want)
    throw CommandError("expected " + a[0] + " to be \"" + want + "\" but it is \"" + got + "\"");
}

void Focus(Driver& d, const Args& a) {
  if (a[0] != "lost" && a[0] != "gained") throw CommandError("usage: focus lost|gained");
  engine::ApplicationEvents::PostFocus(a[0] == "gained");
  d.Frames(1);
}

// "YYYY-MM-DD HH:MM:SS" with exactly those digits, so no field can overflow on the way in.
std::optional<engine::LocalTime> ParseWallClock(const std::string& date, const std::string& time) {
  static const std::regex dateForm(R"((\d{4})-(\d{2})-(\d{2}))"), timeForm(R"((\d{2}):(\d{2}):(\d{2}))");
  std::smatch d, t;
  if (!std::regex_match(date, d, dateForm) || !std::regex_match(time, t, timeForm)) return std::nullopt;
  auto field = [](const std::ssub_match& m) { return std::stoi(m.str()); };
  return engine::LocalTime{field(d[1]), field(d[2]), field(d[3]), field(t[1]), field(t[2]), field(t[3]), 0};
}

void SetClock(Driver&, const Args& a) {
  const std::string given = a[0] + " " + a[1];
  auto wanted = ParseWallClock(a[0], a[1]);
  if (!wanted || wanted->year < kFirstClockYear) throw CommandError("not a time: " + given);
  auto t = engine::Clock::FromLocal(wanted->year, wanted->month, wanted->day, wanted->hour, wanted->minute,
                                    wanted->second);
  // The conversion rolls impossible fields over (February 30th becomes March 2nd, a skipped
  // daylight-saving hour the next one): only a time that reads back the same exists.
  const engine::LocalTime back = t ? engine::Clock::ToLocal(*t) : engine::LocalTime{};
  if (!t || back.year != wanted->year || back.month != wanted->month || back.day != wanted->day ||
      back.hour != wanted->hour || back.minute != wanted->minute || back.second != wanted->second)
    throw CommandError("no such local time: " + given);
  engine::Clock::Set(*t);
}

const bool registered = RegisterCommands({
    {"help", "", "lists the commands with their usage", 0, 0, Help},
    {"frames", "N", "advances the game by N frames", 1, 1,
     [](Driver& d, const Args& a) { d.Frames(Count(a[0], "a frame count")); }},
    {"wait", "SECONDS", "advances the game by the whole frames that cover SECONDS", 1, 1,
     [](Driver& d, const Args& a) { d.Wait(NumberIn(a[0], 0, Driver::kMaxSeconds, "a number of seconds")); }},
    {"print", "PATH", "prints \"PATH: <text>\" for a text or input field, else \"PATH: active|inactive\"", 1,
     kAnyCount, Print},
    {"expect", "PATH VALUE", "fails unless print PATH would say VALUE", 2, kAnyCount, Expect},
    {"focus", "lost|gained", "the application loses or regains the focus", 1, 1, Focus},
    {"clock", "YYYY-MM-DD HH:MM:SS", "sets the wall clock (local time, years 1970 to 9999)", 2, 2, SetClock},
});

}  // namespace

void RegisterDescriber(Describer describer) {
  Describers().push_back(std::move(describer));
}

void RegisterPathRoot(PathRoot root) {
  PathRoots().push_back(std::move(root));
}

namespace {

// A root object of the scenes, or a screen, by name.
engine::GameObject* FindRoot(const std::string& name) {
  // Scene objects win over registered roots of the same name; among the lookups, the earliest
  // registered one that finds something wins.
  if (engine::GameObject* root = engine::Engine::Current().FindByPath(name)) return root;
  for (auto& lookup : PathRoots())
    if (engine::GameObject* root = lookup(name)) return root;
  return nullptr;
}

// "UIStart.btnStart": the object that a field the screen's component declares refers to;
// nullptr when there is no such screen.
engine::GameObject* FindField(const std::string& name) {
  // Splits at the first dot. Without a dot, or without such a screen, nullptr lets FindObject
  // report the whole path; once the screen is found, a bad field throws a more exact message
  // instead.
  std::size_t dot = name.find('.');
  if (dot == std::string::npos) return nullptr;
  std::string screenName = name.substr(0, dot), field = name.substr(dot + 1);
  engine::GameObject* screen = FindRoot(screenName);
  if (!screen) return nullptr;
  for (auto& owned : screen->components()) {
    engine::Component& component = *owned;
    // typeid on the reference yields the component's concrete class, which is what the registry is
    // searched by.
    auto* entry = engine::ComponentRegistry::Find(std::type_index(typeid(component)));
    if (!entry || !entry->fieldObject || !component.IsAlive()) continue;
    // Two kinds of nothing: an empty result means this component does not declare the field and
    // the search goes on, while a result holding null means the field is declared but unset, which
    // is an error.
    if (auto object = entry->fieldObject(component, field)) {
      if (!*object) throw CommandError(name + " refers to no object");
      return *object;
    }
  }
  throw CommandError(screenName + " declares no object field \"" + field + "\"");
}

}  // namespace

engine::GameObject& FindObject(const std::string& path) {
  // The whole path is tried first, then its first part as a root or a field, with the rest looked
  // up below it. "UIStart.btnStart/Label" becomes the field "UIStart.btnStart" and the child path
  // "Label". Without a slash, substr takes the whole path as the first part.
  if (engine::GameObject* found = engine::Engine::Current().FindByPath(path)) return *found;
  std::size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  engine::GameObject* start = FindRoot(first);
  if (!start) start = FindField(first);
  if (start && slash == std::string::npos) return *start;
  if (start)
    if (engine::Transform* t = start->transform().Find(path.substr(slash + 1))) return t->gameObject();
  throw CommandError("no object at " + path);
}

std::string Describe(engine::GameObject& object) {
  // Describers are asked in the order they were registered, and the first to return a text
  // decides.
  for (auto& d : Describers())
    if (auto text = d(object)) return *text;
  return object.activeInHierarchy() ? "active" : "inactive";
}

}  // namespace driver
