// autoplay [N]: plays the current level as a player would, through pointer presses and drags
// at screen points, following the level checker's solution: N placements, or to the end.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "app/driver/arguments.h"
#include "app/driver/driver.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/text.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/editor/editor_level_files.h"
#include "game/puzzle/editor/game_editor2.h"
#include "game/puzzle/levels/level_check.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"
#include "game/puzzle/play/ui_main.h"
#include "game/startup/game_manager.h"
#include "game/tables/level_config.h"

namespace driver {
namespace {

using engine::Vector2;
using engine::Vector3;

// The solution being played, kept between calls so that "autoplay 3" twice plays six moves.
struct Plan {
  engine::Ref<ObjItems> firstBox;  // tells the level apart from the next one
  std::vector<LevelMove> moves;
  size_t next = 0;
};
Plan plan;

Vector2 ScreenOf(const Vector3& world) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) throw CommandError("autoplay: no camera");
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

bool OnScreen(const Vector2& p, float margin) {
  return p.x >= margin && p.x <= engine::Screen::width() - margin && p.y >= margin &&
         p.y <= engine::Screen::height() - margin;
}

// Frames until `done` holds; false after `seconds` of game time.
bool WaitFor(Driver& d, const std::function<bool()>& done, double seconds) {
  const int frames = static_cast<int>(std::ceil(seconds / d.frameSeconds()));
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    d.Frames(1);
  }
  return done();
}

PutInModeDragPanel& Panel() {
  PutInModeDragPanel* panel = PutInModeDragPanel::Current();
  if (!panel) throw CommandError("autoplay: the scene has no put-in panel");
  return *panel;
}

// Screen points follow the camera: in the level editor it first glides to its pose.
bool CameraAtRest() {
  engine::Camera* camera = engine::Camera::main();
  return !GameEditor2::Instance || !camera || !engine::Tweens::IsTweening(camera->transform());
}

bool Ready() {
  PutInModeDragPanel* panel = PutInModeDragPanel::Current();
  return panel && panel->gameObject().activeInHierarchy() && !panel->isPlayBoxAni &&
         !panel->IsRecycleRunning() && !panel->isReycleBoxTop && CameraAtRest();
}

void WaitUntilReady(Driver& d) {
  if (DataMgr::gameState != GameState::GamePlaying) throw CommandError("autoplay: no level is being played");
  if (!WaitFor(d, Ready, 10)) throw CommandError("autoplay: the level does not take input");
}

void MakePlan() {
  ObjItems* first = DataMgr::list_create_Box.empty() ? nullptr : DataMgr::list_create_Box.front().get();
  if (plan.firstBox && plan.firstBox.get() == first) return;
  plan = {};
  plan.firstBox = first;
  // In the level editor's test-play the level is the editor's level file.
  const GameEditor2* editor = GameEditor2::Instance.get();
  const std::string path =
      editor ? editor_files::LevelFilePath(editor->level) : UIGame::LevelTextPath(DataMgr::curLevel);
  std::optional<std::string> text;
  if (!editor)
    text = engine::Resources::LoadText(path);
  else if (engine::Files::FileExists(path))
    text = engine::Files::ReadAllText(path);
  if (!text) throw CommandError("autoplay: no level text " + path);
  LevelCheckReport report = SolveLevelText(*text);
  if (!report.ok()) throw CommandError("autoplay: " + report.Summary());
  plan.moves = report.moves;
}

int PlacedFoods() {
  int n = 0;
  for (auto& food : DataMgr::list_create_Foods) n += food && food->isPutIn;
  return n;
}

// Whether a press at the screen point reaches the put-in panel (no screen covers it there) in
// the part of the panel that `boxArea` names.
bool PanelTakes(const Vector2& at, bool boxArea) {
  PutInModeDragPanel* panel = PutInModeDragPanel::Current();
  if (!panel || !OnScreen(at, 2)) return false;
  engine::RaycastResult top = engine::EventSystem::current().RaycastFirst(at);
  if (top.gameObject != &panel->gameObject()) return false;
  auto* rect = dynamic_cast<engine::RectTransform*>(&panel->transform());
  engine::Vector2 local{0, 0};
  if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, at, nullptr, local))
    return false;
  return (local.y > panel->operationDis) == boxArea;
}

// The first of a grid of points over the box (top, then front) where the player's finger
// finds the box itself: the nearest thing under it, in the box area of the panel.
std::optional<Vector2> BoxTapPoint(ObjItems& box) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !box.collider) return std::nullopt;
  const engine::Bounds b = box.collider->bounds();
  const float y0 = box.transform().position().y;
  std::vector<Vector3> candidates;
  for (float fz : {0.0f, 0.3f, -0.3f, 0.6f, -0.6f, 0.85f, -0.85f})
    for (float fx : {0.0f, -0.4f, 0.4f, -0.8f, 0.8f}) {
      candidates.push_back({b.center.x + fx * b.extents.x, y0 + 0.3f, b.center.z + fz * b.extents.z});
      candidates.push_back({b.center.x + fx * b.extents.x, y0 + 0.3f, b.center.z - b.extents.z + 0.02f});
    }
  for (const Vector3& world : candidates) {
    const Vector2 at = ScreenOf(world);
    if (!PanelTakes(at, true)) continue;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(at), hit) || !hit.collider) continue;
    if (hit.collider->gameObject().GetComponent<ObjItems>() == &box) return at;
  }
  return std::nullopt;
}

// A point over the cell, in the box area, where the cell is the first cell the ray meets.
std::optional<Vector2> CellTapPoint(CheckPoint& cell) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const int layer = engine::LayerMask::NameToLayer("CheckPoint");
  const Vector3 centre = cell.transform().position();
  for (float fz : {0.0f, 0.3f, 0.45f, -0.3f})
    for (float fx : {0.0f, -0.3f, 0.3f}) {
      const Vector2 at = ScreenOf(centre + Vector3(fx, 0, fz));
      if (!PanelTakes(at, true)) continue;
      for (const auto& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(at))) {
        if (!hit.collider || hit.collider->gameObject().layer() != layer) continue;
        if (hit.collider->gameObject().GetComponent<CheckPoint>() == &cell) return at;
        break;
      }
    }
  return std::nullopt;
}

// The recycle button, pressed where it shows: the in-level bar's, or in the level editor's
// test-play the editor's own.
engine::Button* RecycleButton() {
  if (GameEditor2* editor = GameEditor2::Instance.get()) return editor->btnReycleBox.get();
  UIMain* bar = UIMain::Current();
  return bar ? bar->btnRecycleBox.get() : nullptr;
}

void TapRecycleButton(Driver& d) {
  engine::Button* button = RecycleButton();
  auto* rect = button ? dynamic_cast<engine::RectTransform*>(&button->transform()) : nullptr;
  if (!rect || !button->gameObject().activeInHierarchy())
    throw CommandError("autoplay: the recycle button is not shown");
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;  // overlay canvases: world units are pixels
  d.Tap({centre.x, centre.y});
}

void ChooseBox(Driver& d, int index) {
  auto& boxes = DataMgr::list_create_Box;
  if (index < 0 || index >= static_cast<int>(boxes.size()) || !boxes[index])
    throw CommandError("autoplay: the solution names a box the level does not have");
  ObjItems& box = *boxes[index];
  if (DataMgr::curSeleteBox_Click.get() == &box) return;
  if (DataMgr::curSeleteBox_Click) {
    TapRecycleButton(d);
    if (!WaitFor(
            d, [] { return !DataMgr::curSeleteBox_Click && Ready(); }, 10))
      throw CommandError("autoplay: the box in hand does not go back");
  }
  auto at = BoxTapPoint(box);
  if (!at) throw CommandError("autoplay: box " + std::to_string(index + 1) + " cannot be reached on screen");
  d.Tap(*at);
  if (!WaitFor(
          d, [&] { return DataMgr::curSeleteBox_Click.get() == &box && Ready(); }, 10))
    throw CommandError("autoplay: box " + std::to_string(index + 1) + " does not come out of the stack");
}

// The first food child of a dish, as the dish choice reads it.
int KindOn(ObjItems& dish) {
  for (engine::Transform* child : dish.transform().children())
    if (auto* item = child->gameObject().GetComponent<ObjItems>(); item && item->kind() == itemType::food)
      return item->data.index;
  return -1;
}

// Scrolls the food slider with a drag in its own area until the dish is well inside the screen.
void ShowDish(Driver& d, ObjItems& dish) {
  const float margin = engine::Screen::width() * 0.12f;
  for (int attempt = 0; attempt < 12; ++attempt) {
    const Vector2 at = ScreenOf(dish.transform().position());
    if (OnScreen(at, margin) || (at.x >= margin && at.x <= engine::Screen::width() - margin)) return;
    const float centre = engine::Screen::width() * 0.5f;
    const float want =
        std::clamp(centre - at.x, -engine::Screen::width() * 0.4f, engine::Screen::width() * 0.4f);
    const Vector2 from{centre - want * 0.5f, at.y};
    d.PointerDown(from);
    d.Frames(1);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
      d.PointerMove(from + Vector2(want * i / steps, 0));
      d.Frames(1);
    }
    d.PointerUp(from + Vector2(want, 0));
    d.Frames(1);
  }
  throw CommandError("autoplay: a dish cannot be scrolled into view");
}

void ChooseKind(Driver& d, int kind) {
  if (DataMgr::curSeleteDish_Click && DataMgr::curSeleteDish_Item_Index == kind) return;
  ObjItems* wanted = nullptr;
  for (auto& dish : DataMgr::list_create_Dish)
    if (dish && dish->gameObject().activeInHierarchy() && KindOn(*dish) == kind) {
      wanted = dish.get();
      break;
    }
  if (!wanted) throw CommandError("autoplay: no dish holds food " + std::to_string(kind));
  // The chosen dish ignores a second tap; another dish first makes it take its kind again.
  if (DataMgr::curSeleteDish_Click.get() == wanted)
    for (auto& other : DataMgr::list_create_Dish)
      if (other && other.get() != wanted && other->gameObject().activeInHierarchy()) {
        ShowDish(d, *other);
        d.Tap(ScreenOf(other->transform().position()));
        break;
      }
  ShowDish(d, *wanted);
  d.Tap(ScreenOf(wanted->transform().position()));
  if (DataMgr::curSeleteDish_Item_Index != kind)
    throw CommandError("autoplay: tapping the dish of food " + std::to_string(kind) + " did not choose it");
}

void PlaceClick(Driver& d, const LevelMove& move) {
  ChooseBox(d, move.box);
  ChooseKind(d, move.kind);
  ObjItems& box = *DataMgr::list_create_Box[move.box];
  auto& cells = box.checkPointManager->list_allSmallPoint;
  const int number = move.cells.empty() ? 0 : move.cells.front();
  if (number < 0 || number >= static_cast<int>(cells.size()) || !cells[number])
    throw CommandError("autoplay: the solution names a cell the box does not have");
  auto at = CellTapPoint(*cells[number]);
  if (!at)
    throw CommandError("autoplay: cell " + std::to_string(number) + " of box " +
                       std::to_string(move.box + 1) + " cannot be reached on screen");
  const int before = PlacedFoods();
  d.Tap(*at);
  if (PlacedFoods() != before + 1)
    throw CommandError("autoplay: food " + std::to_string(move.kind) + " was not accepted in box " +
                       std::to_string(move.box + 1) + " cell " + std::to_string(number));
}

// Presses on the food where it is drawn and slides the finger in a straight line onto the
// picture of its ghost, where it lets go, as a player would.
void PlaceDrag(Driver& d, const LevelMove& move) {
  auto& foods = DataMgr::list_create_Foods;
  auto& targets = DataMgr::list_allDragModePutInTips;
  if (move.food < 0 || move.food >= static_cast<int>(foods.size()) || move.target < 0 ||
      move.target >= static_cast<int>(targets.size()) || !foods[move.food] || !targets[move.target])
    throw CommandError("autoplay: the solution names an object the level does not have");
  ObjItems& food = *foods[move.food];
  ObjItems& target = *targets[move.target];
  if (!WaitFor(
          d, [&] { return target.gameObject().activeInHierarchy(); }, 2))
    throw CommandError("autoplay: a target of the solution is not shown");
  const Vector2 from = ScreenOf(food.PictureCentre()), to = ScreenOf(target.PictureCentre());
  if (!OnScreen(from, 0) || !OnScreen(to, 0))
    throw CommandError("autoplay: food " + std::to_string(food.data.index) +
                       " or its ghost is off the screen");
  // At most a tenth of the screen a frame, as a finger moves.
  const int steps =
      std::max(3, static_cast<int>(std::ceil(glm::length(to - from) / (engine::Screen::height() * 0.1f))));
  d.PointerDown(from);
  d.Frames(1);
  for (int i = 1; i <= steps; ++i) {
    d.PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
    d.Frames(1);
  }
  d.PointerUp(to);
  d.Frames(1);
  if (!target.isPutIn)
    throw CommandError("autoplay: food " + std::to_string(food.data.index) +
                       " let go on its ghost did not snap");
}

void Autoplay(Driver& d, const Args& a) {
  long count = a.empty() ? -1 : Count(a[0], "a number of placements");
  WaitUntilReady(d);
  MakePlan();
  Panel();
  // An undo takes back the last placements and a restart all of them: the solution goes on
  // from as many moves as foods are in place.
  plan.next = std::min(plan.next, static_cast<size_t>(PlacedFoods()));
  for (long done = 0; (count < 0 || done < count) && plan.next < plan.moves.size(); ++done) {
    WaitUntilReady(d);
    const LevelMove& move = plan.moves[plan.next];
    if (DataMgr::modetype == modeType::Dragmode)
      PlaceDrag(d, move);
    else
      PlaceClick(d, move);
    ++plan.next;
    d.Frames(1);
    if (DataMgr::gameState != GameState::GamePlaying) break;
  }
}

const bool registered = RegisterCommands({
    {"autoplay", "[N]",
     "plays N placements of the current level (or to its end) through pointer input, from the "
     "level checker's solution",
     0, 1, Autoplay},
});

}  // namespace
}  // namespace driver
