// Driver commands that act on screens and controls as a player would: tapping, dragging,
// typing, and reading what the screens show.
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/driver/arguments.h"
#include "app/driver/driver.h"
#include "app/driver/inspect.h"
#include "app/driver/reference_pixels.h"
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

// A coordinate of the reference resolution; far outside the screen is a mistyped number.
float Coordinate(const std::string& text) {
  // The range reaches well past 1080 x 1920 and below zero, so a drag may start or end off the
  // screen.
  return static_cast<float>(NumberIn(text, -100000, 100000, "a screen coordinate"));
}

// Takes the midpoint of two opposite corners, which also holds for a rotated rectangle: (100, 200)
// and (300, 260) give (200, 230).
engine::Vector2 ScreenCentre(engine::GameObject& object) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform());
  // An object with a plain Transform has no rectangle to aim at, so the cast gives null and the
  // command fails.
  if (!rect) throw CommandError(object.transform().HierarchyPath() + " is not a UI element");
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  // Overlay canvases: world units are screen pixels.
  return {centre.x, centre.y};
}

// Looks for the engine and then for a UIManager before it calls Instance(), since a path may be
// resolved when neither is there. Null means that the name is no screen here, and a registered
// name whose screen is gone gives null too.
engine::GameObject* ScreenRoot(const std::string& name) {
  if (!engine::Engine::Exists() || engine::FindObjectsOfType<UIManager>(true).empty()) return nullptr;
  auto& uis = UIManager::Instance()->uis;
  auto it = uis.find(name);
  return it != uis.end() && it->second ? &it->second->gameObject() : nullptr;
}

// The input field is asked first, so an object with both components answers with the field's text.
// An empty optional leaves the object to the other describers.
std::optional<std::string> TextOf(engine::GameObject& o) {
  if (auto* field = o.GetComponent<engine::InputField>()) return field->text();
  if (auto* text = o.GetComponent<engine::Text>()) return text->text;
  return std::nullopt;
}

// An entry whose screen is gone is skipped. "active" needs the parents to be active too, not just
// the screen itself.
void PrintScreens(Driver& d, const Args&) {
  for (auto& [name, ui] : UIManager::Instance()->uis)
    if (ui) d.out() << name << " " << (ui->gameObject().activeInHierarchy() ? "active" : "hidden") << "\n";
}

void TapObject(Driver& d, const Args& a) {
  engine::GameObject& target = FindObject(Joined(a, 0));
  // The tap goes to a point and not to the object, so for a hidden target it could land on
  // whatever else is there.
  if (!target.activeInHierarchy()) throw CommandError(Joined(a, 0) + " is not shown");
  d.Tap(ScreenCentre(target));
}

void TapWorld(Driver& d, const Args& a) {
  d.Tap(ReferenceToScreen(Coordinate(a[0]), Coordinate(a[1])));
}

// Presses at the start, moves in equal steps with one frame each, and lets go at the end point.
void Drag(Driver& d, const Args& a) {
  engine::Vector2 from = ReferenceToScreen(Coordinate(a[0]), Coordinate(a[1]));
  engine::Vector2 to = ReferenceToScreen(Coordinate(a[2]), Coordinate(a[3]));
  double seconds = NumberIn(a[4], 0, Driver::kMaxSeconds, "a number of seconds");
  // SECONDS may be 0; at least one step keeps the division below valid and still brings the
  // pointer to the end point.
  int frames = std::max(1, d.FramesFor(seconds));
  d.PointerDown(from);
  // The press gets a frame of its own, so the game sees it at the start point before any movement.
  d.Frames(1);
  for (int i = 1; i <= frames; ++i) {
    // The share runs up to exactly 1: four frames give 0.25, 0.5, 0.75 and 1, so the pointer is at
    // the end point before the release. Without the cast, integer division would give 0 until the
    // last step.
    d.PointerMove(from + (to - from) * (static_cast<float>(i) / frames));
    d.Frames(1);
  }
  d.PointerUp(to);
  d.Frames(1);
}

// The path is a single word here, unlike in tap, because all the words after it form the text.
void Type(Driver& d, const Args& a) {
  auto* field = FindObject(a[0]).GetComponent<engine::InputField>();
  if (!field) throw CommandError(a[0] + " is not an input field");
  field->EnterText(Joined(a, 1));
  d.Frames(1);
}

// Key names as the key codes spell them: "S", "Alpha1", "Keypad1", "Escape"…
engine::KeyCode KeyNamed(const std::string& name) {
  using engine::KeyCode;
  // Counts on the letter codes being consecutive: "C" becomes A plus 2.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
  // Exactly one digit may follow the prefix, so "Alpha12" matches nothing here and ends in the
  // error below.
  for (const char* prefix : {"Alpha", "Keypad"})
    if (name.size() == std::string(prefix).size() + 1 && name.starts_with(prefix) && name.back() >= '0' &&
        name.back() <= '9') {
      // The digit is added to the code for 0, so "Keypad7" becomes Keypad0 plus 7.
      const KeyCode zero = std::string(prefix) == "Alpha" ? KeyCode::Alpha0 : KeyCode::Keypad0;
      return static_cast<KeyCode>(static_cast<int>(zero) + (name.back() - '0'));
    }
  static const std::pair<const char*, KeyCode> named[] = {{"Escape", KeyCode::Escape},
                                                          {"Return", KeyCode::Return},
                                                          {"Space", KeyCode::Space},
                                                          {"Backspace", KeyCode::Backspace},
                                                          {"Tab", KeyCode::Tab},
                                                          {"Delete", KeyCode::Delete},
                                                          {"UpArrow", KeyCode::UpArrow},
                                                          {"DownArrow", KeyCode::DownArrow},
                                                          {"LeftArrow", KeyCode::LeftArrow},
                                                          {"RightArrow", KeyCode::RightArrow}};
  for (auto& [text, key] : named)
    if (name == text) return key;
  // Names are case-sensitive: "s" and "escape" end here.
  throw CommandError("no key named " + name);
}

// Down and up fall in separate frames, so code that polls the keys once a frame can see the key
// held.
void PressKey(Driver& d, const Args& a) {
  const engine::KeyCode key = KeyNamed(a[0]);
  engine::Input::SimulateKeyDown(key);
  d.Frames(1);
  engine::Input::SimulateKeyUp(key);
  d.Frames(1);
}

void Online(Driver& d, const Args& a) {
  // Only the two exact words pass; otherwise a typing error would count as false and cut the
  // network.
  if (a[0] != "true" && a[0] != "false") throw CommandError("usage: online true|false");
  engine::Application::SetInternetReachability(a[0] == "true"
                                                   ? engine::NetworkReachability::ViaLocalAreaNetwork
                                                   : engine::NetworkReachability::NotReachable);
  d.Frames(1);
}

// Runs during static initialization, as the initializer of this constant. The path root and the
// describer are registered along with the commands, so FindObject can resolve screen names and
// print can show texts.
const bool registered = [] {
  RegisterPathRoot(ScreenRoot);
  RegisterDescriber(TextOf);
  return RegisterCommands({
      {"print-screens", "", "prints the registered screens, one \"name active|hidden\" a line", 0, 0,
       PrintScreens},
      {"tap", "PATH", "presses and releases on the UI object at PATH", 1, kAnyCount, TapObject},
      {"tapworld", "X Y", "presses and releases at a screen point (reference resolution 1080 x 1920)", 2, 2,
       TapWorld},
      {"drag", "X1 Y1 X2 Y2 SECONDS", "drags from one screen point to another over SECONDS", 5, 5, Drag},
      {"type", "PATH TEXT", "sets the text of an input field as a user would", 2, kAnyCount, Type},
      {"key", "NAME", "presses and releases a key (S, Alpha1, Keypad1, Escape, Return, Space…)", 1, 1,
       PressKey},
      {"online", "true|false", "the network becomes reachable or not", 1, 1, Online},
  });
}();

}  // namespace
}  // namespace driver
