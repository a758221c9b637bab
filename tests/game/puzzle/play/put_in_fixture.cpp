/*
 * Turns lists of level records into a playable scene and drives it with simulated pointer input,
 * one frame at a time. Load writes the records as a level text, registers it through StandInTexts,
 * has UIGame read it, then does the parenting and resetting of boxes, dishes, foods and targets
 * itself. The pieces share their state through DataMgr's static members, so SetUp has to run
 * before Load, and TearDown cleans the level while the engine is still alive. Tap, Drag, Wait and
 * ChooseDish all advance the game through Frames.
 */
#include "game/puzzle/play/put_in_fixture.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/puzzle/levels/level_text.h"
#include "game/puzzle/models/model_kit.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/level_config.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace putin_test {

namespace {

// The fields every level record sets: its mode, kind, model id and place.
ItemsData Record(modeType mode, itemType kind, int id, Vector3 locpos) {
  ItemsData r;
  r.modeTpye = mode;
  r.type = kind;
  r.index = id;
  r.locpos = locpos;
  return r;
}

constexpr float kFoodScale = 0.55f;

}  // namespace

ItemsData Box(int boxId, Vector3 locpos, int height, modeType mode) {
  ItemsData r = Record(mode, itemType::box, boxId, locpos);
  r.Height = height;
  return r;
}

ItemsData Dish(int dishId, Vector3 locpos, modeType mode) {
  ItemsData r = Record(mode, itemType::dish, dishId, locpos);
  r.scale = Vector3(1.3f);
  return r;
}

ItemsData Food(int foodId, putInType shape, int height, int dish, Vector3 locpos, modeType mode) {
  ItemsData r = Record(mode, itemType::food, foodId, locpos);
  r.putInType = shape;
  r.Height = height;
  r.scale = Vector3(kFoodScale);
  // A negative ordinal marks a loose food: dish -1 gives isHadDish 1, dish 0 gives 0. Load reads a
  // nonzero value as "no dish" and hangs the food straight on the slider or tray.
  r.isHadDish = dish < 0 ? 1 : 0;
  r.independentFoodParentIndex = dish;
  return r;
}

ItemsData Target(int foodId, int step, Vector3 locpos) {
  ItemsData r = Record(modeType::Dragmode, itemType::dragModeTips, foodId, locpos);
  r.scale = Vector3(kFoodScale);
  r.DragModePutInSequence = step;
  return r;
}

StandInTexts::~StandInTexts() {
  // Newest first, so a path stood in for twice gets back its first state.
  for (auto it = before_.rbegin(); it != before_.rend(); ++it) {
    // An empty optional means nothing was registered at the path before, so the entry is removed
    // instead of being replaced by an empty text. Registering A and then B on a fresh path
    // restores A first and then unregisters it.
    if (it->second)
      engine::Resources::RegisterText(it->first, *it->second);
    else
      engine::Resources::UnregisterText(it->first);
  }
}

void StandInTexts::Register(const std::string& path, std::string text) {
  before_.emplace_back(path, engine::Resources::RegisteredText(path));
  engine::Resources::RegisterText(path, std::move(text));
}

void PutInTest::SetUp() {
  texts.emplace();
  engine::DataFolder::Set(dir.path());
  engine::Log::SetEchoEnabled(false);
  engine = std::make_unique<engine::Engine>();
  sdk = std::make_unique<sdk_sim::SimulatedSdk>();
  RegisterModelKit();
  // The rest of the game state is a fresh process's: the test listener reset it before this test.
  DataMgr::playerData = PlayerData{};
  DataMgr::playerData.EnterHightestLevel = 1000;  // no entry analytics
  DataMgr::curLevel = 1;

  auto* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  // ScreenOf projects through the main camera, so this pose and field of view decide where a
  // simulated tap on a world point lands.
  camera->AddComponent<engine::Camera>()->fieldOfView = 60;
  camera->transform().SetPosition({-7.6f, 13.99f, 2.64f});
  camera->transform().SetEulerAngles({60, 0, 0});

  game = GameObject::Create("UIGame")->AddComponent<UIGame>();
  auto anchor = [&](const char* name, Vector3 at) {
    auto* object = GameObject::Create(name, &game->transform());
    object->transform().SetPosition(at);
    return &object->transform();
  };
  game->gameArea = anchor("gameArea", {0, 0, 0});
  game->boxPoint = anchor("boxPoint", {-7.6f, 0, 12.2f});
  game->foodslider = anchor("foodslider", {-10.2f, 0, 5.0f});
  game->foodTray = anchor("foodTray", {-10.2f, 3.2f, 5.0f});
  game->greenTips = anchor("greenTips", {0, 0, 0});

  auto* canvas = engine::CreateUIObject("MainCanvas");
  canvas->AddComponent<engine::Canvas>();
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->matchWidthOrHeight = 1;
  canvas->AddComponent<engine::GraphicRaycaster>();
  auto* panelObject = engine::CreateUIObject("PutInModeDragPanel", &canvas->transform());
  auto* rect = dynamic_cast<engine::RectTransform*>(&panelObject->transform());
  // Anchors at opposite corners with a zero size delta stretch the panel over the whole canvas, so
  // pointer input at any screen point falls inside it.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  panelObject->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
  panel = panelObject->AddComponent<PutInModeDragPanel>();
  Frames(1);
}

void PutInTest::TearDown() {
  DataMgr::gameState = GameState::Start;
  // The level is cleaned before the engine is destroyed, because its objects live in that engine.
  game->CleanLevel();
  DataMgr::curSeleteBox_Click = nullptr;
  DataMgr::curSeleteDish_Click = nullptr;
  sdk.reset();
  engine.reset();
  // Calls still queued would otherwise run in a later test, as Frames drains the same static
  // queue.
  EventManager::ClearQueues();
  engine::Log::SetEchoEnabled(true);
  engine::DataFolder::Reset();
  texts.reset();
}

void PutInTest::Load(const std::vector<ItemsData>& records) {
  // The level table maps the play level to the number in the text's name; level 2, for example,
  // reads Level27. The text must be in place before Read looks for it.
  const double real = LevelConfig::list.Get(DataMgr::curLevel).RealLevel;
  texts->Register("Data/Level" + std::to_string(static_cast<int>(real)), WriteLevelText(records));
  // Has to be set before Read, which outside play builds the boxes only and would leave no dishes
  // or foods to lay out.
  DataMgr::gameState = GameState::GamePlaying;
  game->Read(DataMgr::curLevel);
  panel->ResetLocks();
  auto& boxes = DataMgr::list_create_Box;
  // Read takes the mode from the records, so it can be asked for only now.
  const bool drag = DataMgr::modetype == modeType::Dragmode;
  engine::Transform* holder = drag ? game->foodTray.get() : game->foodslider.get();
  holder->gameObject().SetActive(true);  // the level controller's layout shows the one in use
  DataMgr::curBoxHeight = boxes.empty() ? 0 : static_cast<float>(boxes.front()->data.Height);
  for (auto& box : boxes) {
    box->ResetInit(0);
    // With several boxes the cells start hidden; a lone box keeps its cells and becomes the
    // selected box below.
    if (boxes.size() != 1) box->checkPointManager->HidePointParent();
  }
  if (boxes.size() == 1) DataMgr::curSeleteBox_Click = boxes.front();
  size_t nextDish = 0;
  for (auto& food : DataMgr::list_create_Foods) {
    const int ordinal = food->data.independentFoodParentIndex;
    if (food->data.isHadDish != 0) {
      food->transform().SetParent(holder, true);
    } else {
      // The first food to name an ordinal claims the next unused dish. Foods naming 7, 3, 7 give
      // the first dish to 7, the second to 3, and the third food shares the first dish. A level
      // needs at least as many dishes as distinct ordinals, since the entry is dereferenced right
      // after.
      if (!DataMgr::dic_create_dish.count(ordinal) && nextDish < DataMgr::list_create_Dish.size()) {
        ObjItems* dish = DataMgr::list_create_Dish[nextDish++].get();
        DataMgr::dic_create_dish[ordinal] = dish->gameObject().GetComponent<DishItems>();
        dish->transform().SetParent(holder, true);
        dish->ResetInit(0);
        DataMgr::rightmostDish_x_Click = std::max(DataMgr::rightmostDish_x_Click, dish->data.locpos.x);
      }
      food->transform().SetParent(&DataMgr::dic_create_dish[ordinal]->transform(), true);
    }
    food->ResetInit(0);
  }
  for (auto& target : DataMgr::list_allDragModePutInTips) {
    // Targets hang in the first box, so records with targets must include a box.
    target->transform().SetParent(&boxes.front()->checkPointManager->dragPointParent->transform(), true);
    target->ResetInit(0);
    target->gameObject().SetActive(target->data.DragModePutInSequence == 0);
  }
  Frames(1);
}

void PutInTest::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // Calls queued during a tick run before the next tick starts.
    engine->Tick(1.0f / 60);
    EventManager::MainThreadCall();
  }
}

void PutInTest::Wait(float seconds) {
  // Rounds up to whole frames, and the small subtraction stops a rounding error from adding one:
  // 0.5 s gives 30 frames, 0.51 s gives 31.
  Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-3)));
}

Vector2 PutInTest::ScreenOf(const Vector3& world) const {
  Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void PutInTest::Tap(const Vector2& at) {
  engine::Input::SimulatePointerDown(at);
  Frames(1);
  engine::Input::SimulatePointerUp(at);
  Frames(1);
}

void PutInTest::Drag(const std::vector<Vector2>& path) {
  // The path needs at least one point. Three points take four frames: the press, two moves and the
  // release at the last point.
  engine::Input::SimulatePointerDown(path.front());
  Frames(1);
  for (size_t i = 1; i < path.size(); ++i) {
    engine::Input::SimulatePointerMove(path[i]);
    Frames(1);
  }
  engine::Input::SimulatePointerUp(path.back());
  Frames(1);
}

void PutInTest::ChooseDish(int ordinal) {
  TapWorld(DataMgr::dic_create_dish.at(ordinal)->transform().position());
}

CheckPoint& PutInTest::Cell(int number, ObjItems* box) const {
  if (!box) box = DataMgr::list_create_Box.front().get();
  return *box->checkPointManager->list_allSmallPoint.at(number);
}

ObjItems& PutInTest::FoodAt(size_t i) const {
  return *DataMgr::list_create_Foods.at(i);
}

int PutInTest::Placed() const {
  int n = 0;
  for (auto& food : DataMgr::list_create_Foods) n += food->isPutIn;
  return n;
}

}  // namespace putin_test
