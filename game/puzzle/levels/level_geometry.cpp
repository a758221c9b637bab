#include "game/puzzle/levels/level_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/models/model_catalog.h"
#include "game/puzzle/models/model_kit.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/box_config.h"
#include "game/tables/food_config.h"

namespace {

using engine::Bounds;
using engine::Camera;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Records = std::vector<ItemsData>;

constexpr const char* kPlayScene = "Scenes/Main";
constexpr const char* kLevelBar = "Prefabs/UI/UIMain";
constexpr float kReferenceHeight = 1920;
constexpr ScreenShape kScreens[] = {kTallScreen, kWideScreen};

std::string At(size_t record) {
  return "record " + std::to_string(record + 1) + ": ";
}

// What the check changes of the running program, put back when it ends: its own engine when
// none was running, the screen size and the level mode.
class StageScope {
 public:
  StageScope()
      : width_(engine::Screen::width()),
        height_(engine::Screen::height()),
        dpi_(engine::Screen::dpi()),
        mode_(DataMgr::modetype) {
    if (!engine::Engine::Exists()) engine_.emplace();
    if (engine_ || !engine::Resources::LoadPrefab(model_kit::kBoxPath + BoxConfig::list.Get(1).PrefabsName))
      RegisterModelKit();
  }
  ~StageScope() {
    engine::Screen::Set(width_, height_, dpi_);
    DataMgr::modetype = mode_;
  }
  StageScope(const StageScope&) = delete;
  StageScope& operator=(const StageScope&) = delete;

 private:
  std::optional<engine::Engine> engine_;
  int width_, height_;
  float dpi_;
  modeType mode_;
};

// The camera's play pose: the level controller's.
Vector3 PlayPosition(const UIGame& game) {
  return game.gamecamera_target_pos;
}
Vector3 PlayEuler(const UIGame& game) {
  return game.gamecamera_target_euler;
}

// The node's own component of the type, or nullptr.
const engine::Json* OwnComponent(const engine::Json& node, const std::string& type) {
  auto comps = node.find("components");
  if (comps == node.end() || !comps->is_array()) return nullptr;
  for (const engine::Json& c : *comps)
    if (c.is_object() && c.value("type", std::string()) == type) return &c;
  return nullptr;
}

bool HasComponent(const engine::Json& node, const char* type) {
  return OwnComponent(node, type) != nullptr;
}

// Drops from the nodes' components every reference into a part of the scene the stage leaves
// out (the screens, the game manager): the level's layout needs none of them.
void DropReferencesInto(engine::Json& node, const std::set<std::string>& leftOut) {
  auto outside = [&](const engine::Json& v) {
    if (!v.is_string()) return false;
    const std::string path = v.get<std::string>();
    return leftOut.count(path.substr(0, path.find('/'))) > 0;
  };
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
    for (engine::Json& c : *comps) {
      if (!c.is_object()) continue;
      for (auto field = c.begin(); field != c.end();) {
        if (outside(*field)) {
          field = c.erase(field);
          continue;
        }
        if (field->is_array()) {
          engine::Json kept = engine::Json::array();
          for (const engine::Json& v : *field)
            if (!outside(v)) kept.push_back(v);
          *field = kept;
        }
        ++field;
      }
    }
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
    for (engine::Json& kid : *kids) DropReferencesInto(kid, leftOut);
}

// The level lists and the put-in selection of the game state, set aside while the check lays its
// level out through the level controller and given back when it ends, so that a level being
// played or edited meanwhile keeps its own. Inside, the game counts as being played: the reader
// then makes every object, and the layout shows the drag-mode tray.
class LevelStateScope {
 public:
  LevelStateScope() {
    Swap();
    DataMgr::gameState = GameState::GamePlaying;
  }
  ~LevelStateScope() { Swap(); }
  LevelStateScope(const LevelStateScope&) = delete;
  LevelStateScope& operator=(const LevelStateScope&) = delete;

 private:
  void Swap() {
    std::swap(gameState_, DataMgr::gameState);
    std::swap(boxes_, DataMgr::list_create_Box);
    std::swap(foods_, DataMgr::list_create_Foods);
    std::swap(dishes_, DataMgr::list_create_Dish);
    std::swap(targets_, DataMgr::list_allDragModePutInTips);
    std::swap(fixed_, DataMgr::list_allPermanent);
    std::swap(foodsByKind_, DataMgr::dic_create_Foods);
    std::swap(dishByOrdinal_, DataMgr::dic_create_dish);
    std::swap(greenTips_, DataMgr::dic_greenTips);
    std::swap(putInSequence_, DataMgr::dic_putinSequence);
    std::swap(targetsByStep_, DataMgr::dic_curDragModePutInSequenceIndexObj);
    std::swap(step_, DataMgr::DragModePutInSequenceIndex);
    std::swap(selectedBox_, DataMgr::curSeleteBox_Click);
    std::swap(selectedDish_, DataMgr::curSeleteDish_Click);
    std::swap(boxHeight_, DataMgr::curBoxHeight);
    std::swap(sliderTravel_, DataMgr::rightmostDish_x_Click);
  }

  GameState gameState_ = GameState::Start;
  DataMgr::LevelObjects boxes_, foods_, dishes_, targets_, fixed_;
  decltype(DataMgr::dic_create_Foods) foodsByKind_;
  decltype(DataMgr::dic_create_dish) dishByOrdinal_;
  decltype(DataMgr::dic_greenTips) greenTips_;
  decltype(DataMgr::dic_putinSequence) putInSequence_;
  decltype(DataMgr::dic_curDragModePutInSequenceIndexObj) targetsByStep_;
  int step_ = 0;
  engine::Ref<ObjItems> selectedBox_, selectedDish_;
  float boxHeight_ = 0, sliderTravel_ = 0;
};

// The level's objects, made by the level reader and laid out by the level controller's own
// layout: boxes on the stack anchor, dishes and loose foods on the food slider (click mode) or
// the food tray (drag mode), foods on their dishes, targets and fixed foods in the first box.
struct Layout {
  struct Placed {
    ObjItems* item;
    size_t record;
  };
  std::vector<Placed> boxes, dishes, foods, targets, fixed;
  std::map<const ObjItems*, ObjItems*> dishOf;  // food -> its dish
};

// The dish a food was laid out on, or nullptr.
ObjItems* DishUnder(const ObjItems& food) {
  const Transform* parent = food.transform().parent();
  ObjItems* dish = parent ? parent->gameObject().GetComponent<ObjItems>() : nullptr;
  return dish && dish->kind() == itemType::dish ? dish : nullptr;
}

Layout LayOut(const Records& records, UIGame& game) {
  Layout out;
  const std::vector<ObjItems*> made = game.MakeLevelObjects(records);
  game.ActiveAll();
  for (size_t i = 0; i < records.size(); ++i) {
    ObjItems* item = made[i];
    if (!item) continue;
    const ItemsData& r = records[i];
    switch (KindOf(r.type)) {
      case itemType::box:
        out.boxes.push_back({item, i});
        break;
      case itemType::dish:
        out.dishes.push_back({item, i});
        break;
      case itemType::food:
        (r.ispermanent ? out.fixed : out.foods).push_back({item, i});
        if (ObjItems* dish = r.ispermanent ? nullptr : DishUnder(*item)) out.dishOf[item] = dish;
        break;
      default:
        // Play shows one step's targets at a time; the check looks at every step's at once.
        item->gameObject().SetActive(true);
        out.targets.push_back({item, i});
        break;
    }
  }
  return out;
}

// The box that an object's own colliders fill.
Bounds ColliderBounds(const ObjItems& item) {
  Bounds all(item.transform().position(), Vector3(0));
  bool first = true;
  for (engine::Collider* c : item.gameObject().GetComponents<engine::Collider>()) {
    if (first) {
      all = c->bounds();
      first = false;
    } else {
      all.Encapsulate(c->bounds());
    }
  }
  return all;
}

// The eight corners of a box.
std::array<Vector3, 8> Corners(const Bounds& b) {
  const Vector3 lo = b.min(), hi = b.max();
  std::array<Vector3, 8> corners;
  for (int k = 0; k < 8; ++k) corners[k] = {k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
  return corners;
}

// Where a box leaves the picture: "" when it is whole in view, else the sides it crosses.
std::string OutOfPicture(const Camera& camera, const Bounds& b) {
  bool left = false, right = false, bottom = false, top = false, behind = false;
  for (const Vector3& corner : Corners(b)) {
    Vector3 v = camera.WorldToViewportPoint(corner);
    behind |= v.z <= camera.nearClipPlane;
    left |= v.x < 0;
    right |= v.x > 1;
    bottom |= v.y < 0;
    top |= v.y > 1;
  }
  if (behind) return "behind the camera";
  std::string sides;
  for (auto [crossed, name] : {std::pair{left, "left"}, {right, "right"}, {bottom, "bottom"}, {top, "top"}})
    if (crossed) sides += (sides.empty() ? "the " : " and ") + std::string(name);
  return sides.empty() ? "" : "past " + sides + " edge";
}

bool WholeInPicture(const Camera& camera, const Bounds& b) {
  return OutOfPicture(camera, b).empty();
}

bool OnScreen(const Vector2& p) {
  return p.x >= 0 && p.y >= 0 && p.x <= engine::Screen::width() && p.y <= engine::Screen::height();
}

// The first object node in and below `node`, depth first, that `match` accepts, or nullptr.
template <class Match>
const engine::Json* FindNode(const engine::Json& node, const Match& match) {
  if (!node.is_object()) return nullptr;
  if (match(node)) return &node;
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
    for (const engine::Json& kid : *kids)
      if (const engine::Json* found = FindNode(kid, match)) return found;
  return nullptr;
}

const engine::Json* FindNamed(const engine::Json& node, const std::string& name) {
  return FindNode(node, [&](const engine::Json& n) { return n.value("name", std::string()) == name; });
}

const engine::Json* FindComponent(const engine::Json& node, const std::string& type) {
  const engine::Json* owner =
      FindNode(node, [&](const engine::Json& n) { return OwnComponent(n, type) != nullptr; });
  return owner ? OwnComponent(*owner, type) : nullptr;
}

// The put-in panel's divide between box and slider area, as the play scene sets it.
float SliderDivide(const engine::Json& scene) {
  constexpr float fallback = -400;  // the panel's own default
  const engine::Json* panel = FindComponent(scene, "PutInModeDragPanel");
  return panel ? panel->value("operationDis", fallback) : fallback;
}

// A rectangle of the in-level bar's template anchored to one corner of the screen (both anchors
// equal), in reference pixels from that corner's edges.
std::optional<PlayStage::Rect> BarRect(const std::string& name) {
  auto bar = engine::Resources::LoadPrefab(kLevelBar);
  const engine::Json* node = bar ? FindNamed(bar->document(), name) : nullptr;
  if (!node || !node->contains("rect")) return std::nullopt;
  const engine::Json& rect = (*node)["rect"];
  auto at = [&](const char* field, int k, float fallback) {
    auto v = rect.find(field);
    return v != rect.end() && v->is_array() && v->size() > static_cast<size_t>(k) ? (*v)[k].get<float>()
                                                                                  : fallback;
  };
  const float ax = at("anchorMin", 0, 0.5f), ay = at("anchorMin", 1, 0.5f);
  const float w = at("size", 0, 0), h = at("size", 1, 0);
  const float x0 = at("anchoredPosition", 0, 0) - at("pivot", 0, 0.5f) * w;
  const float y0 = at("anchoredPosition", 1, 0) - at("pivot", 1, 0.5f) * h + ay * kReferenceHeight;
  return PlayStage::Rect{x0, y0, x0 + w, y0 + h, ax == 1};
}

// How far down from the top of the screen the in-level bar's top row reaches, in reference pixels.
float TopBarDepth() {
  auto row = BarRect("TopBar");
  return row ? std::max(0.0f, kReferenceHeight - row->y0) : 0;
}

int DefaultMask() {
  return engine::LayerMask::GetMask({"Default"});
}

// The food that a press at a screen point grabs: the first hit of the pointer's ray, in query
// order, on "Default" that is an unplaced food.
// Whether the object is one of the stage's own (not of a scene that runs beside the check, such as
// the level editor's, whose objects may stand in the same places).
bool OnStage(const engine::GameObject& object, const engine::GameObject& stage) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &stage) return true;
  return false;
}

// The object of the stage that the ray meets first on the layers of `mask`, or nullptr.
const engine::GameObject* NearestOnStage(const engine::Ray& ray, int mask, const engine::GameObject& stage) {
  const engine::GameObject* nearest = nullptr;
  float distance = std::numeric_limits<float>::max();
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, engine::Physics::Infinity, mask))
    if (hit.distance < distance && OnStage(hit.collider->gameObject(), stage)) {
      distance = hit.distance;
      nearest = &hit.collider->gameObject();
    }
  return nearest;
}

ObjItems* GrabbedAt(const Camera& camera, const Vector2& screen) {
  const engine::GameObject& stage = camera.gameObject().transform().root()->gameObject();
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
           camera.ScreenPointToRay(screen), engine::Physics::Infinity, DefaultMask())) {
    if (!OnStage(hit.collider->gameObject(), stage)) continue;
    auto* item = hit.collider->gameObject().GetComponent<ObjItems>();
    if (item && item->kind() == itemType::food && !item->isPutIn) return item;
  }
  return nullptr;
}

}  // namespace

namespace {

enum class GeometryRules { Playable, Framing };

class GeometryChecker {
 public:
  GeometryChecker(const Records& records, Layout& layout, const PlayStage& stage, GeometryRules rules,
                  std::vector<std::string>& errors)
      : records_(records), layout_(layout), stage_(stage), rules_(rules), errors_(errors) {}

  void Run() {
    if (rules_ == GeometryRules::Framing) {
      for (const ScreenShape& screen : kScreens) {
        engine::Screen::Set(screen.width, screen.height, engine::Screen::dpi());
        screen_ = screen.name;
        CheckFraming();
      }
      return;
    }
    CheckFootprints();
    for (const ScreenShape& screen : kScreens) {
      engine::Screen::Set(screen.width, screen.height, engine::Screen::dpi());
      screen_ = screen.name;
      CheckInPicture("box", layout_.boxes);
      CheckClearOfTheBar(layout_.boxes, "");
      CheckBoxesInPlay();
      CheckInPicture("target", layout_.targets);
      CheckInPicture("fixed food", layout_.fixed);
      if (records_.front().modeTpye == modeType::Dragmode) {
        CheckInPicture("dish", layout_.dishes);
        CheckInPicture("food", layout_.foods);
        CheckGrabs();
        CheckFoodPickAreas();
        CheckTargetsUncovered();
        CheckGhostSnaps();
      } else {
        CheckScrolledIntoView();
        CheckDishPickAreas();
      }
    }
  }

 private:
  void Fail(size_t record, const std::string& what) {
    std::string line = At(record) + what;
    if (seen_.insert(line).second) errors_.push_back(line);
  }
  std::string OnThe() const { return " on the " + std::string(screen_) + " screen"; }
  const Camera& camera() const { return *stage_.camera; }

  void CheckInPicture(const char* what, const std::vector<Layout::Placed>& objects) {
    for (auto& o : objects)
      if (std::string out = OutOfPicture(camera(), ColliderBounds(*o.item)); !out.empty())
        Fail(o.record, std::string("the ") + what + " " + Name(*o.item) + " is not whole in view" + OnThe() +
                           " (" + out + ")");
  }

  static std::string Name(const ObjItems& item) {
    if (item.kind() == itemType::food || item.kind() == itemType::dragModeTips)
      return LevelFoodName(item.data.index);
    return item.gameObject().name() + " (" + std::to_string(item.data.index) + ")";
  }

  // Screen measures, in pixels of the screen being looked at.
  float MinTouch() const { return kMinTouchOfHeight * static_cast<float>(engine::Screen::height()); }
  float TallWidth() const { return static_cast<float>(engine::Screen::height()) * 9.0f / 16.0f; }
  static std::string Percent(float share) { return std::to_string(std::lround(share * 100)) + " %"; }
  float BarBottom() const {
    return static_cast<float>(engine::Screen::height()) * (1 - stage_.topBarDepth / kReferenceHeight);
  }
  float SliderTop() const {
    return static_cast<float>(engine::Screen::height()) * (0.5f + stage_.sliderDivide / kReferenceHeight);
  }
  Vector2 ScreenOf(const Vector3& world) const {
    const Vector3 s = camera().WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // The screen rectangle that a box's corners span.
  struct ScreenRect {
    Vector2 lo, hi;
  };
  ScreenRect ScreenSpan(const Bounds& b) const {
    ScreenRect span{Vector2(std::numeric_limits<float>::max()),
                    Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector3& corner : Corners(b)) {
      const Vector2 at = ScreenOf(corner);
      span.lo = {std::min(span.lo.x, at.x), std::min(span.lo.y, at.y)};
      span.hi = {std::max(span.hi.x, at.x), std::max(span.hi.y, at.y)};
    }
    return span;
  }
  std::string Px(float pixels) const {
    return std::to_string(
        static_cast<int>(std::lround(pixels * kReferenceHeight / engine::Screen::height())));
  }

  // No box reaches up under the in-level bar's top row, where the bar's buttons cover it.
  void CheckClearOfTheBar(const std::vector<Layout::Placed>& boxes, const std::string& pose) {
    for (auto& box : boxes) {
      if (ScreenSpan(ColliderBounds(*box.item)).hi.y > BarBottom() + 0.5f)
        Fail(box.record, "the box " + Name(*box.item) + pose + " reaches under the in-level bar" + OnThe());
    }
  }

  // Runs `check(box, pose)` on the box the player fills: the only one, or each box of a stack
  // once it is lifted out (and put back afterwards).
  template <class Check>
  void ForEachBoxInPlay(Check check) {
    if (layout_.boxes.size() == 1) {
      check(layout_.boxes.front(), std::string());
      return;
    }
    for (auto& box : layout_.boxes) {
      Transform& t = box.item->transform();
      const Vector3 rest = t.localPosition();
      t.SetLocalPosition(LiftedBoxLocalPosition(*box.item));
      check(box, std::string(" lifted out of the stack"));
      t.SetLocalPosition(rest);
    }
  }

  void CheckBoxesInPlay() {
    const bool stack = layout_.boxes.size() > 1;
    ForEachBoxInPlay([&](const Layout::Placed& box, const std::string& pose) {
      if (stack) {
        CheckInPicture("box", {box});
        CheckClearOfTheBar({box}, pose);
      }
      CheckCells(box, pose);
    });
  }

  // The framing of a shipped level: the box in play fills most of the width, and each box of a
  // stack can be tapped to lift it.
  void CheckFraming() {
    ForEachBoxInPlay([&](const Layout::Placed& box, const std::string& pose) { CheckWidthShare(box, pose); });
    if (layout_.boxes.size() > 1)
      for (auto& box : layout_.boxes) CheckStackTap(box);
  }

  // The box the player fills spans most of the width of a 9:16 screen (of the screen's height).
  void CheckWidthShare(const Layout::Placed& box, const std::string& pose) {
    const ScreenRect span = ScreenSpan(ColliderBounds(*box.item));
    const float share = (span.hi.x - span.lo.x) / TallWidth();
    if (share < kMinBoxWidthShare)
      Fail(box.record, "the box " + Name(*box.item) + pose + " spans " + Percent(share) +
                           " of the width, under the " + Percent(kMinBoxWidthShare) + " that fills it" +
                           OnThe());
  }

  // Each box of a stack, the stack at rest, shows enough of itself in the box area for a finger to
  // tap it there (the nearest thing the pointer's ray meets on "Default" is that box), so that the
  // player can lift it out.
  void CheckStackTap(const Layout::Placed& box) {
    const float top = std::min(BarBottom(), static_cast<float>(engine::Screen::height()));
    auto taps = [&](const Vector2& at) {
      if (!OnScreen(at) || at.y <= SliderTop() || at.y >= top) return false;
      return NearestOnStage(camera().ScreenPointToRay(at), DefaultMask(), *stage_.root) ==
             &box.item->gameObject();
    };
    // The tallest run of tapped points down a few columns across the box, measured through its
    // middle.
    const Bounds b = ColliderBounds(*box.item);
    const float middle = ScreenOf(b.center).x, across = ScreenOf(b.max()).x - ScreenOf(b.min()).x;
    float best = 0;
    for (float column : {middle, middle - 0.25f * across, middle + 0.25f * across}) {
      float runStart = 0, length = 0;
      for (float y = SliderTop() + 1; y < top; y += 1) {
        if (taps({column, y})) {
          if (length == 0) runStart = y;
          length += 1;
          continue;
        }
        if (length > 0) best = std::max(best, PickSpan(Vector2(column, runStart + length / 2), taps));
        length = 0;
      }
      if (length > 0) best = std::max(best, PickSpan(Vector2(column, runStart + length / 2), taps));
    }
    if (best < MinTouch())
      Fail(box.record, "the box " + Name(*box.item) + " in the stack can be tapped only across " + Px(best) +
                           " px, under the " + Px(MinTouch()) + " px of a finger" + OnThe());
  }

  // Every cell is large enough to tap on its own and lies clear of the bar (click mode: also
  // above the food slider's area, where a tap chooses a dish instead).
  void CheckCells(const Layout::Placed& box, const std::string& pose) {
    if (!box.item->checkPointManager) return;
    const Transform& t = box.item->transform();
    const Vector3 across = t.TransformVector({0.5f, 0, 0}), deep = t.TransformVector({0, 0, 0.5f});
    const bool clickMode = records_.front().modeTpye != modeType::Dragmode;
    float smallest = std::numeric_limits<float>::max(), lowest = smallest, highest = 0;
    for (auto& cell : box.item->checkPointManager->list_allSmallPoint) {
      if (!cell) continue;
      const Vector3 c = cell->transform().position();
      const Vector2 near = ScreenOf(c - deep), far = ScreenOf(c + deep);
      smallest = std::min(
          {smallest, glm::distance(ScreenOf(c - across), ScreenOf(c + across)), glm::distance(near, far)});
      lowest = std::min(lowest, std::min(near.y, far.y));
      highest = std::max(highest, std::max(near.y, far.y));
    }
    if (smallest == std::numeric_limits<float>::max()) return;
    const std::string what = "the box " + Name(*box.item) + pose;
    if (smallest < MinTouch())
      Fail(box.record, what + " has a cell " + Px(smallest) + " px across, under the " + Px(MinTouch()) +
                           " px of a finger" + OnThe());
    if (highest > BarBottom() + 0.5f) Fail(box.record, what + " has a cell under the in-level bar" + OnThe());
    if (clickMode && lowest < SliderTop())
      Fail(box.record, what + " has a cell in the food slider's area" + OnThe());
    if (!pose.empty())
      for (auto& cell : box.item->checkPointManager->list_allSmallPoint)
        if (cell && UnderRecycleButton(ScreenOf(cell->transform().position()))) {
          Fail(box.record, what + " has a cell under the recycle button" + OnThe());
          break;
        }
  }

  bool UnderRecycleButton(const Vector2& at) const {
    const PlayStage::Rect& r = stage_.recycleButton;
    const float scale = static_cast<float>(engine::Screen::height()) / kReferenceHeight;
    const float right = r.xFromRight ? static_cast<float>(engine::Screen::width()) : 0;
    return at.x >= right + r.x0 * scale && at.x <= right + r.x1 * scale && at.y >= r.y0 * scale &&
           at.y <= r.y1 * scale;
  }

  // How far, through a screen point, the points run that `picks` accepts: the shorter of the
  // horizontal and the vertical run, in pixels.
  template <class Picks>
  float PickSpan(const Vector2& centre, Picks picks) const {
    if (!picks(centre)) return 0;
    const float limit = static_cast<float>(engine::Screen::height()) * 0.5f;
    auto run = [&](Vector2 step) {
      float length = 0;
      while (length < limit && picks(centre + step * (length + 1))) length += 1;
      return length;
    };
    return std::min(run({1, 0}) + run({-1, 0}), run({0, 1}) + run({0, -1})) + 1;
  }

  // Drag mode: the area where a press grabs each food is large enough for a finger.
  void CheckFoodPickAreas() {
    for (auto& food : layout_.foods) {
      const float span = PickSpan(ScreenOf(food.item->PictureCentre()), [&](const Vector2& at) {
        return OnScreen(at) && GrabbedAt(camera(), at) == food.item;
      });
      if (span < MinTouch())
        Fail(food.record, "the food " + Name(*food.item) + " can be grabbed only across " + Px(span) +
                              " px, under the " + Px(MinTouch()) + " px of a finger" + OnThe());
    }
  }

  // Click mode: the area where a tap in the slider's area chooses each dish (the first dish the
  // pointer's ray meets), with the slider scrolled to show it, is large enough for a finger.
  void CheckDishPickAreas() {
    Transform& slider = *stage_.game->foodslider;
    const Vector3 start = slider.position();
    const int dishLayer = engine::LayerMask::NameToLayer("Dish");
    for (auto& dish : layout_.dishes) {
      if (!dish.item->gameObject().activeSelf()) continue;
      ScrollTo(*dish.item);
      // Measured through the middle of the dish's floor, where the player aims at a dish.
      const float span = PickSpan(ScreenOf(dish.item->transform().position()), [&](const Vector2& at) {
        if (!OnScreen(at) || at.y > SliderTop()) return false;
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
                 camera().ScreenPointToRay(at), engine::Physics::Infinity, engine::LayerMask::Of(dishLayer)))
          if (hit.collider && hit.collider->gameObject().layer() == dishLayer &&
              OnStage(hit.collider->gameObject(), *stage_.root))
            return hit.collider->gameObject().GetComponent<ObjItems>() == dish.item;
        return false;
      });
      if (span < MinTouch())
        Fail(dish.record, "the dish " + Name(*dish.item) + " can be tapped only across " + Px(span) +
                              " px, under the " + Px(MinTouch()) + " px of a finger" + OnThe());
    }
    slider.SetPosition(start);
  }

  // The food slider scrolls left by up to its rightmost dish's x (at least this level's). Each
  // dish, scrolled as near to the middle of the picture as that allows, must come into view
  // whole with its foods.
  void CheckScrolledIntoView() {
    Transform& slider = *stage_.game->foodslider;
    const Vector3 start = slider.position();
    for (auto& dish : layout_.dishes) {
      if (!dish.item->gameObject().activeSelf()) continue;
      ScrollTo(*dish.item);
      bool whole = WholeInPicture(camera(), ColliderBounds(*dish.item));
      for (auto& food : layout_.foods)
        if (layout_.dishOf[food.item] == dish.item)
          whole &= WholeInPicture(camera(), ColliderBounds(*food.item));
      if (!whole)
        Fail(dish.record, "the dish " + Name(*dish.item) + " or a food on it is not whole in view" + OnThe() +
                              " however far the food slider scrolls");
    }
    slider.SetPosition(start);
  }

  // Scrolls the food slider, from its start, to bring the dish as near to the middle of the
  // picture as its travel allows.
  void ScrollTo(const ObjItems& dish) {
    Transform& slider = *stage_.game->foodslider;
    if (!sliderStart_) sliderStart_ = slider.position();
    float travel = 0;
    for (auto& d : layout_.dishes)
      if (d.item->gameObject().activeSelf()) travel = std::max(travel, d.item->transform().localPosition().x);
    const float middle = camera().transform().position().x - sliderStart_->x;
    const float x = dish.transform().localPosition().x;
    slider.SetPosition(*sliderStart_ - Vector3(std::clamp(x - middle, 0.0f, travel), 0, 0));
  }

  void CheckGrabs() {
    for (auto& food : layout_.foods) {
      const Vector3 at = camera().WorldToScreenPoint(ColliderBounds(*food.item).center);
      if (!OnScreen({at.x, at.y}) || GrabbedAt(camera(), {at.x, at.y}) != food.item)
        Fail(food.record, "a press on the food " + Name(*food.item) + " does not grab it" + OnThe());
    }
  }

  // Nothing on the tray stands between the camera and a target.
  void CheckTargetsUncovered() {
    for (auto& target : layout_.targets) {
      const Vector3 at = camera().WorldToScreenPoint(ColliderBounds(*target.item).center);
      engine::RaycastHit hit;
      if (!engine::Physics::Raycast(camera().ScreenPointToRay({at.x, at.y}), hit)) continue;
      auto* item = hit.collider->gameObject().GetComponent<ObjItems>();
      if (item &&
          (item->kind() == itemType::dish || (item->kind() == itemType::food && !item->data.ispermanent)))
        Fail(target.record,
             "the target " + Name(*target.item) + " is hidden behind " + Name(*item) + OnThe());
    }
  }

  // Each target, shown with the other targets of its step, is filled by every food that fits it
  // when the player lets go with the pointer on the ghost's picture (its projected centre): the
  // point is on the screen, the carried food is drawn there, and the snap takes that target.
  void CheckGhostSnaps() {
    for (auto& target : layout_.targets) {
      for (auto& other : layout_.targets)
        other.item->gameObject().SetActive(other.item->data.DragModePutInSequence ==
                                           target.item->data.DragModePutInSequence);
      const Vector3 ghost = camera().WorldToScreenPoint(target.item->PictureCentre());
      const Vector2 pointer(ghost.x, ghost.y);
      const engine::Ray ray = camera().ScreenPointToRay(pointer);
      for (auto& food : layout_.foods) {
        if (!TargetTakesFood(target.item->data.index, food.item->data.index)) continue;
        const std::string pair = "the target " + Name(*target.item) + " with " + Name(*food.item);
        if (!OnScreen(pointer)) {
          Fail(target.record, pair + ": the ghost's picture is off the screen" + OnThe());
          continue;
        }
        CarryUnderPointer(*food.item, CarryGuideFor(*food.item), ray);
        const Vector3 drawn = camera().WorldToScreenPoint(food.item->PictureCentre());
        food.item->InitData();
        if (std::hypot(drawn.x - pointer.x, drawn.y - pointer.y) > 1.0f)
          Fail(target.record,
               pair + ": the carried food is not drawn under the pointer on the ghost" + OnThe());
        else if (DragTargetOnRay(ray, food.item->data.index) != target.item)
          Fail(target.record,
               pair + ": letting go with the pointer on the ghost's picture does not fill it" + OnThe());
      }
    }
    for (auto& t : layout_.targets) t.item->gameObject().SetActive(true);
  }

  // A target stands where its food's footprint covers its cells: over a cell's centre, the
  // middle of an open pair along the food's length, or the middle of an open 2 by 2 group.
  void CheckFootprints() {
    if (layout_.boxes.empty() || !layout_.boxes.front().item->checkPointManager) return;
    const ObjItems& box = *layout_.boxes.front().item;
    std::map<std::pair<int, int>, const CheckPoint*> cells;
    for (auto& cell : box.checkPointManager->list_allSmallPoint)
      if (cell) cells.emplace(std::make_pair(cell->row, cell->col), cell.get());
    auto local = [&](const Vector3& world) { return box.transform().InverseTransformPoint(world); };
    std::map<std::pair<int, int>, size_t> taken;
    for (auto& target : layout_.targets) {
      const FoodModel* model = FindFoodModel(target.item->data.index);
      if (!model) continue;
      const Vector3 at = local(target.item->transform().position());
      std::vector<std::pair<int, int>> covered;
      std::string shape;
      if (!Cover(*model, target.item->data.anglepos.y, at, cells, local, covered, shape)) {
        Fail(target.record, "the target " + Name(*target.item) + " does not stand on the " + shape +
                                " that its food covers");
        continue;
      }
      for (auto& rc : covered) {
        auto [it, fresh] = taken.emplace(rc, target.record);
        if (!fresh)
          Fail(target.record, "the target " + Name(*target.item) + " covers a cell of the target of record " +
                                  std::to_string(it->second + 1));
      }
    }
  }

  using CellMap = std::map<std::pair<int, int>, const CheckPoint*>;
  template <class Local>
  static bool Cover(const FoodModel& model, float yaw, const Vector3& at, const CellMap& cells, Local local,
                    std::vector<std::pair<int, int>>& covered, std::string& shape) {
    // Offsets of the footprint's cells from its top-left cell, and the walls that must be open.
    std::vector<std::pair<int, int>> offsets;
    switch (model.footprint) {
      case Footprint::Loose:
        shape = "box";
        for (auto& [rc, cell] : cells) {
          const Vector3 c = local(cell->transform().position());
          if (std::fabs(c.x - at.x) <= 0.5f && std::fabs(c.z - at.z) <= 0.5f) return true;
        }
        return false;
      case Footprint::Single:
        shape = "cell";
        offsets = {{0, 0}};
        break;
      case Footprint::Long:
        if (FootprintFits(Footprint::Long, putInType::midHor, yaw)) {
          shape = "pair of cells along its row";
          offsets = {{0, 0}, {0, 1}};
        } else if (FootprintFits(Footprint::Long, putInType::midVer, yaw)) {
          shape = "pair of cells along its column";
          offsets = {{0, 0}, {1, 0}};
        } else {
          shape = "pair of cells (it lies neither along a row nor along a column)";
          return false;
        }
        break;
      case Footprint::Square:
        shape = "2 by 2 group of cells";
        offsets = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        break;
    }
    constexpr float kTolerance = 0.1f;  // of a cell's side
    for (auto& [rc, first] : cells) {
      std::vector<const CheckPoint*> members;
      Vector3 middle(0);
      for (auto [dr, dc] : offsets) {
        auto it = cells.find({rc.first + dr, rc.second + dc});
        if (it == cells.end()) break;
        members.push_back(it->second);
        middle += local(it->second->transform().position());
      }
      if (members.size() != offsets.size()) continue;
      middle /= static_cast<float>(members.size());
      if (std::fabs(middle.x - at.x) > kTolerance || std::fabs(middle.z - at.z) > kTolerance) continue;
      if (!OpenBetween(members, offsets)) {
        shape = "open " + shape + " (a wall runs through it)";
        return false;
      }
      for (auto [dr, dc] : offsets) covered.emplace_back(rc.first + dr, rc.second + dc);
      return true;
    }
    return false;
  }

  // Every two neighbours of the footprint are open towards each other.
  static bool OpenBetween(const std::vector<const CheckPoint*>& members,
                          const std::vector<std::pair<int, int>>& offsets) {
    for (size_t a = 0; a < members.size(); ++a)
      for (size_t b = 0; b < members.size(); ++b) {
        const int dr = offsets[b].first - offsets[a].first, dc = offsets[b].second - offsets[a].second;
        int direction = -1;
        if (dr == 0 && dc == 1) direction = baffle::kRight;
        if (dr == 0 && dc == -1) direction = baffle::kLeft;
        if (dr == 1 && dc == 0) direction = baffle::kDown;
        if (dr == -1 && dc == 0) direction = baffle::kUp;
        if (direction >= 0 && !members[a]->IsOpen(direction)) return false;
      }
    return true;
  }

  const Records& records_;
  Layout& layout_;
  const PlayStage& stage_;
  GeometryRules rules_;
  std::vector<std::string>& errors_;
  const char* screen_ = "";
  std::set<std::string> seen_;
  std::optional<Vector3> sliderStart_;
};

}  // namespace

std::string LevelFoodName(int id) {
  const Class_FoodConfig* row = FoodConfig::list.Find(id);
  return (row ? row->PrefabsName : "?") + " (" + std::to_string(id) + ")";
}

PlayStage BuildPlayStage(std::string& error) {
  PlayStage stage;
  auto scene = engine::Resources::LoadPrefab(kPlayScene);
  if (!scene || !scene->document().contains("children") || !scene->document()["children"].is_array()) {
    error = std::string("the play scene \"") + kPlayScene + "\" cannot be read";
    return stage;
  }
  engine::Json doc = {{"name", "PlayStage"}, {"children", engine::Json::array()}};
  std::set<std::string> leftOut;
  for (const engine::Json& node : scene->document()["children"]) {
    if (!node.is_object()) continue;
    if (HasComponent(node, "Camera") || HasComponent(node, "UIGame"))
      doc["children"].push_back(node);
    else
      leftOut.insert(node.value("name", std::string("GameObject")));
  }
  for (engine::Json& node : doc["children"]) DropReferencesInto(node, leftOut);
  try {
    stage.root = engine::Prefab::FromJson(doc, scene->source())->Instantiate();
  } catch (const engine::AssetError& e) {
    error = std::string("the play scene's camera and level controller cannot be made: ") + e.what();
    return stage;
  }
  auto cameras = stage.root->GetComponentsInChildren<Camera>(true);
  auto games = stage.root->GetComponentsInChildren<UIGame>(true);
  if (cameras.empty() || games.empty()) {
    error = "the play scene holds no camera or no level controller";
    return stage;
  }
  stage.camera = cameras.front();
  stage.game = games.front();
  for (Camera* c : cameras)
    if (c->gameObject().tag() == "MainCamera") stage.camera = c;
  if (!stage.game->boxPoint || !stage.game->gameArea || !stage.game->foodslider || !stage.game->foodTray) {
    error = "the play scene's level controller lacks an anchor";
    return stage;
  }
  stage.sliderDivide = SliderDivide(scene->document());
  stage.topBarDepth = TopBarDepth();
  if (auto button = BarRect("btnRecycleBox")) stage.recycleButton = *button;
  // The play pose: where the opening sequence leaves the camera.
  Transform& cam = stage.camera->transform();
  cam.SetLocalPosition(PlayPosition(*stage.game));
  cam.SetLocalEulerAngles(PlayEuler(*stage.game));
  return stage;
}

namespace {

std::vector<std::string> RunGeometryChecks(const Records& records, GeometryRules rules) {
  std::vector<std::string> errors;
  if (records.empty()) return errors;
  StageScope scope;
  LevelStateScope levelState;
  std::string error;
  PlayStage stage = BuildPlayStage(error);
  if (error.empty()) {
    Layout layout = LayOut(records, *stage.game);
    GeometryChecker(records, layout, stage, rules, errors).Run();
  } else {
    errors.push_back(error);
  }
  if (stage.root) engine::DestroyImmediate(stage.root);
  return errors;
}

}  // namespace

std::vector<std::string> CheckLevelGeometry(const Records& records) {
  return RunGeometryChecks(records, GeometryRules::Playable);
}

std::vector<std::string> CheckLevelFraming(const Records& records) {
  return RunGeometryChecks(records, GeometryRules::Framing);
}
