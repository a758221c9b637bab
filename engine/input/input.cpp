/*
 * Turns queued input events into a per-frame snapshot of touches, mouse and keys. The Simulate
 * calls only append to a queue; once per frame the Tick hook clears the one-frame values, applies
 * the events that fit and leaves the others for later frames. The getters read the resulting
 * state, so their answers hold still between ticks. Finger 0 is mirrored into the mouse fields as
 * it is pressed, moved and released.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/engine_service.h"

namespace engine {
namespace {

// One queued input; which fields count depends on the kind, and a scroll carries its delta in the
// position field.
struct Event {
  enum class Kind { PointerDown, PointerMove, PointerUp, MouseMove, Scroll, KeyDown, KeyUp, Text } kind;
  int id = 0;  // finger or key
  Vector2 position{0, 0};
  std::string text;
  bool keepPosition = false;  // a release where the finger already is
};

struct PointerState {
  Touch touch;
  bool changedThisFrame = false;  // pressed or released this frame
};

// The hook captures this, so the object must stay at one address while the hook is installed.
class InputState {
 public:
  InputState()
      : hook_(Engine::Current().AddFrameHook(FramePhase::Input, HookOrder::kInputState, [this] { Tick(); })) {
  }

  // Applies at most one press or release per finger and per key. Down, move, up, down of one
  // finger takes three frames: down and move, then up, then down. Mouse moves, scrolls and text
  // are not held back.
  void Tick() {
    BeginFrame();
    std::deque<Event> pending;
    std::set<int> deferredPointers, deferredKeys;
    std::set<int> pointerTransitions, keyTransitions;
    for (auto& e : queue_) {
      if (IsPointer(e)) {
        bool transition = e.kind != Event::Kind::PointerMove;
        // Once one event of a finger waits, its later ones wait too, moves included; otherwise a
        // move could overtake the release queued before it.
        if (deferredPointers.count(e.id) || (transition && pointerTransitions.count(e.id))) {
          deferredPointers.insert(e.id);
          pending.push_back(e);
          continue;
        }
        if (transition) pointerTransitions.insert(e.id);
      } else if (e.kind == Event::Kind::KeyDown || e.kind == Event::Kind::KeyUp) {
        // Repeated downs of a held key also take a frame each, though applying them changes
        // nothing.
        if (deferredKeys.count(e.id) || keyTransitions.count(e.id)) {
          deferredKeys.insert(e.id);
          pending.push_back(e);
          continue;
        }
        keyTransitions.insert(e.id);
      }
      Apply(e);
    }
    // The deferred events keep their order and come ahead of anything queued after this tick.
    queue_ = std::move(pending);
  }

  void Queue(Event e) { queue_.push_back(std::move(e)); }

  std::vector<Touch> touches() const {
    std::vector<Touch> out;
    for (auto& [id, p] : pointers_) out.push_back(p.touch);
    // The map runs by finger id, so sorting by press order makes index 0 the finger that has been
    // listed longest.
    std::sort(out.begin(), out.end(), [this](const Touch& a, const Touch& b) { return Order(a) < Order(b); });
    return out;
  }

  bool multiTouch = true;
  bool mousePresent = false;
  Vector2 mousePosition{0, 0};
  Vector2 scrollDelta{0, 0};
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  std::set<int> keysHeld, keysDown, keysUp;
  std::string typed;

 private:
  static bool IsPointer(const Event& e) {
    return e.kind == Event::Kind::PointerDown || e.kind == Event::Kind::PointerMove ||
           e.kind == Event::Kind::PointerUp;
  }
  int Order(const Touch& t) const { return order_.at(t.fingerId); }

  // Drops touches that ended last frame, which were kept so that one frame could see the end. This
  // has to come before the events are applied, or a new press of the same finger would be ignored
  // as a duplicate.
  void BeginFrame() {
    for (auto it = pointers_.begin(); it != pointers_.end();) {
      TouchPhase ph = it->second.touch.phase;
      if (ph == TouchPhase::Ended || ph == TouchPhase::Canceled) {
        order_.erase(it->first);
        it = pointers_.erase(it);
        continue;
      }
      it->second.touch.phase = TouchPhase::Stationary;
      it->second.touch.deltaPosition = {0, 0};
      ++it;
    }
    mouseDown = mouseUp = false;
    keysDown.clear();
    keysUp.clear();
    typed.clear();
    scrollDelta = {0, 0};
  }

  void Apply(const Event& e) {
    switch (e.kind) {
      case Event::Kind::PointerDown:
        return Press(e.id, e.position);
      case Event::Kind::PointerMove:
        return Move(e.id, e.position);
      case Event::Kind::PointerUp:
        return Release(e.id, e.position, e.keepPosition);
      case Event::Kind::MouseMove:
        mousePresent = true;
        // While finger 0 is listed, it owns the mouse position and hovering cannot change it.
        if (!pointers_.count(0)) mousePosition = e.position;
        return;
      case Event::Kind::Scroll:
        scrollDelta += e.position;
        return;
      case Event::Kind::KeyDown:
        // Only a key that was not yet held counts as newly down, so key repeat does not fire it
        // again.
        if (keysHeld.insert(e.id).second) keysDown.insert(e.id);
        return;
      case Event::Kind::KeyUp:
        // The release of a key that was not held is ignored.
        if (keysHeld.erase(e.id)) keysUp.insert(e.id);
        return;
      case Event::Kind::Text:
        typed += e.text;
        return;
    }
  }

  void Press(int id, Vector2 pos) {
    if (pointers_.count(id)) return;
    // Applies to new presses only; fingers already down when multi-touch is switched off go on
    // being tracked.
    if (!multiTouch && !pointers_.empty()) return;
    PointerState p;
    p.touch.fingerId = id;
    p.touch.position = pos;
    p.touch.phase = TouchPhase::Began;
    pointers_[id] = p;
    order_[id] = nextOrder_++;
    if (id == 0) {
      mousePosition = pos;
      mouseHeld = mouseDown = true;
    }
  }

  void Move(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Touch& t = it->second.touch;
    // Adds up several moves within a frame: from (10, 10) to (13, 10) to (15, 12) gives a delta of
    // (5, 2).
    t.deltaPosition += pos - t.position;
    t.position = pos;
    // A touch that began this frame stays Began, so a move in the same frame cannot hide the
    // press.
    if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
    if (id == 0) mousePosition = pos;
  }

  void Release(int id, Vector2 pos, bool keepPosition) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Moving first puts the last stretch into the delta; the phase then becomes Ended whatever
    // Move set.
    if (!keepPosition) Move(id, pos);
    it->second.touch.phase = TouchPhase::Ended;
    if (id == 0) {
      mouseHeld = false;
      mouseUp = true;
    }
  }

  std::deque<Event> queue_;
  std::map<int, PointerState> pointers_;
  // Holds the same finger ids as pointers_; Order throws if an entry is missing, so add and remove
  // both together.
  std::map<int, int> order_;
  int nextOrder_ = 0;
  // Declared last, so it is set up after the containers Tick uses and destroyed before them.
  FrameHook hook_;
};

InputState& State() {
  return EngineService<InputState>();
}

void Queue(Event::Kind kind, int id, Vector2 pos = {0, 0}, std::string text = {}, bool keep = false) {
  State().Queue(Event{kind, id, pos, std::move(text), keep});
}

}  // namespace

void Input::EnsureInstalled() {
  State();
}

int Input::touchCount() {
  return static_cast<int>(State().touches().size());
}

// Returns a copy. The index follows press order and can mean another finger in the next frame, so
// track a touch by its fingerId.
Touch Input::GetTouch(int index) {
  auto all = State().touches();
  if (index < 0 || index >= static_cast<int>(all.size()))
    throw std::out_of_range("Input::GetTouch: no touch at that index");
  return all[index];
}

bool Input::multiTouchEnabled() {
  return State().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
  // Takes effect at once, unlike the queued events.
  State().multiTouch = enabled;
}
Vector2 Input::mousePosition() {
  return State().mousePosition;
}
bool Input::mousePresent() {
  return State().mousePresent;
}
Vector2 Input::mouseScrollDelta() {
  return State().scrollDelta;
}
// Only button 0 exists here; other numbers read as not pressed.
bool Input::GetMouseButton(int button) {
  return button == 0 && State().mouseHeld;
}
bool Input::GetMouseButtonDown(int button) {
  return button == 0 && State().mouseDown;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && State().mouseUp;
}
bool Input::GetKey(KeyCode key) {
  return State().keysHeld.count(static_cast<int>(key)) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
  return State().keysDown.count(static_cast<int>(key)) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
  return State().keysUp.count(static_cast<int>(key)) > 0;
}
bool Input::anyKey() {
  return !State().keysHeld.empty() || State().mouseHeld;
}
bool Input::anyKeyDown() {
  return !State().keysDown.empty() || State().mouseDown;
}
// The text is cleared at the next tick, so copy it to keep it longer.
const std::string& Input::inputString() {
  return State().typed;
}

void Input::SimulatePointerDown(const Vector2& position, int fingerId) {
  Queue(Event::Kind::PointerDown, fingerId, position);
}
void Input::SimulatePointerMove(const Vector2& position, int fingerId) {
  Queue(Event::Kind::PointerMove, fingerId, position);
}
void Input::SimulatePointerUp(const Vector2& position, int fingerId) {
  Queue(Event::Kind::PointerUp, fingerId, position);
}
void Input::SimulatePointerUp(int fingerId) {
  // The zero position is ignored because of the keep flag; the finger ends where it last was.
  Queue(Event::Kind::PointerUp, fingerId, {0, 0}, {}, true);
}
void Input::SimulateMouseMove(const Vector2& position) {
  Queue(Event::Kind::MouseMove, -1, position);
}
void Input::SimulateScroll(const Vector2& delta) {
  Queue(Event::Kind::Scroll, -1, delta);
}
void Input::SimulateKeyDown(KeyCode key) {
  Queue(Event::Kind::KeyDown, static_cast<int>(key));
}
void Input::SimulateKeyUp(KeyCode key) {
  Queue(Event::Kind::KeyUp, static_cast<int>(key));
}
void Input::SimulateText(const std::string& utf8) {
  Queue(Event::Kind::Text, -1, {0, 0}, utf8);
}

}  // namespace engine
