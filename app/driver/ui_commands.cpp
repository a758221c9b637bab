// Driver commands that act on screens and controls as a player would: tapping, dragging,
// typing, and reading what the screens show.
#include <cmath>

#include "app/driver/driver.h"
#include "app/driver/inspect.h"
#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui_manager.h"

namespace driver {
namespace {

// Script coordinates are in the reference resolution (1080 x 1920), origin bottom left.
engine::Vector2 ToScreen(float x, float y) {
  return {x * engine::Screen::width() / 1080.0f, y * engine::Screen::height() / 1920.0f};
}

float Number(const std::string& text) {
  auto v = engine::ParseDouble(text);
  if (!v) throw CommandError("not a number: " + text);
  return static_cast<float>(*v);
}

engine::Vector2 ScreenCentre(engine::GameObject& object) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform());
  if (!rect) throw CommandError(object.transform().HierarchyPath() + " is not a UI element");
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  // Overlay canvases: world units are screen pixels.
  return {centre.x, centre.y};
}

void Tap(Driver& d, const engine::Vector2& at) {
  engine::Input::SimulatePointerDown(at);
  d.Frames(1);
  engine::Input::SimulatePointerUp(at);
  d.Frames(1);
}

std::string Joined(const std::vector<std::string>& args, size_t from) {
  std::string s;
  for (size_t i = from; i < args.size(); ++i) s += (i > from ? " " : "") + args[i];
  return s;
}

const bool registered = [] {
  RegisterPathRoot([](const std::string& name) -> engine::GameObject* {
    if (!engine::Engine::Exists() || engine::FindObjectsOfType<UIManager>(true).empty()) return nullptr;
    auto& uis = UIManager::Instance()->uis;
    auto it = uis.find(name);
    return it != uis.end() && it->second ? &it->second->gameObject() : nullptr;
  });
  RegisterDescriber([](engine::GameObject& o) -> std::optional<std::string> {
    if (auto* field = o.GetComponent<engine::InputField>()) return field->text();
    if (auto* text = o.GetComponent<engine::Text>()) return text->text;
    return std::nullopt;
  });
  RegisterCommand("print-screens", [](Driver& d, const std::vector<std::string>&) {
    for (auto& [name, ui] : UIManager::Instance()->uis)
      if (ui) d.out() << name << " " << (ui->gameObject().activeInHierarchy() ? "active" : "hidden") << "\n";
  });
  RegisterCommand("tap", [](Driver& d, const std::vector<std::string>& a) {
    if (a.empty()) throw CommandError("usage: tap PATH");
    engine::GameObject& target = FindObject(Joined(a, 0));
    if (!target.activeInHierarchy()) throw CommandError(Joined(a, 0) + " is not shown");
    Tap(d, ScreenCentre(target));
  });
  RegisterCommand("tapworld", [](Driver& d, const std::vector<std::string>& a) {
    if (a.size() != 2) throw CommandError("usage: tapworld X Y");
    Tap(d, ToScreen(Number(a[0]), Number(a[1])));
  });
  RegisterCommand("drag", [](Driver& d, const std::vector<std::string>& a) {
    if (a.size() != 5) throw CommandError("usage: drag X1 Y1 X2 Y2 SECONDS");
    engine::Vector2 from = ToScreen(Number(a[0]), Number(a[1])), to = ToScreen(Number(a[2]), Number(a[3]));
    int frames = std::max(1, static_cast<int>(std::ceil(Number(a[4]) / d.frameSeconds())));
    engine::Input::SimulatePointerDown(from);
    d.Frames(1);
    for (int i = 1; i <= frames; ++i) {
      engine::Input::SimulatePointerMove(from + (to - from) * (static_cast<float>(i) / frames));
      d.Frames(1);
    }
    engine::Input::SimulatePointerUp(to);
    d.Frames(1);
  });
  RegisterCommand("type", [](Driver& d, const std::vector<std::string>& a) {
    if (a.size() < 2) throw CommandError("usage: type PATH TEXT");
    auto* field = FindObject(a[0]).GetComponent<engine::InputField>();
    if (!field) throw CommandError(a[0] + " is not an input field");
    field->EnterText(Joined(a, 1));
    d.Frames(1);
  });
  RegisterCommand("online", [](Driver& d, const std::vector<std::string>& a) {
    if (a.size() != 1 || (a[0] != "true" && a[0] != "false")) throw CommandError("usage: online true|false");
    engine::Application::SetInternetReachability(a[0] == "true"
                                                     ? engine::NetworkReachability::ViaLocalAreaNetwork
                                                     : engine::NetworkReachability::NotReachable);
    d.Frames(1);
  });
  return true;
}();

}  // namespace
}  // namespace driver
