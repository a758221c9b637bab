// Lays out one level's boxes, dishes and foods from the model kit in a desktop window and
// writes a screenshot: a quick look at how the models and a level design read on screen.
//   levelview --level 1 --out level1.png   (the level text's number; --show keeps the window)
//   levelview --gallery --out foods.png    (every food model)
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/math/euler.h"
#include "engine/render/camera.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/check_point_manager.h"
#include "game/puzzle/dish_items.h"
#include "game/puzzle/model_catalog.h"
#include "game/puzzle/model_kit.h"
#include "game/puzzle/obj_items.h"
#include "game/puzzle/ui_game.h"
#include "game/tables/level_config.h"

#ifdef LUNCHBOX_DESKTOP
#include "app/desktop/desktop_app.h"

namespace {

using engine::GameObject;
using engine::Vector3;

engine::Transform* Anchor(const char* name, const Vector3& at) {
  auto* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  return &go->transform();
}

// The level's objects where play puts them: boxes stacked, dishes on the slider with their
// foods, targets and fixed foods in the first box.
void LayOut(UIGame& game) {
  auto& boxes = DataMgr::list_create_Box;
  for (auto& box : boxes) {
    box->ResetInit(0);
    // As once the lid is open: the top box shows its cells, no lid and no highlight.
    for (const char* part : {"Top", "Other", "GuideTips"})
      if (auto* t = box->transform().Find(part)) t->gameObject().SetActive(false);
  }
  std::map<int, ObjItems*> dishOf;
  size_t nextDish = 0;
  for (auto& food : DataMgr::list_create_Foods) {
    const ItemsData& d = food->data;
    if (d.isHadDish != 0) {
      food->transform().SetParent(d.modeTpye == modeType::Dragmode ? game.foodTray.get()
                                                                   : game.foodslider.get());
    } else {
      if (!dishOf.count(d.independentFoodParentIndex) && nextDish < DataMgr::list_create_Dish.size()) {
        ObjItems* dish = DataMgr::list_create_Dish[nextDish++].get();
        dish->transform().SetParent(d.modeTpye == modeType::Dragmode ? game.foodTray.get()
                                                                     : game.foodslider.get());
        dish->ResetInit(0);
        dishOf[d.independentFoodParentIndex] = dish;
      }
      if (dishOf.count(d.independentFoodParentIndex))
        food->transform().SetParent(&dishOf[d.independentFoodParentIndex]->transform());
    }
    food->ResetInit(0);
  }
  if (boxes.empty()) return;
  for (auto& target : DataMgr::list_allDragModePutInTips) {
    target->transform().SetParent(&boxes[0]->checkPointManager->dragPointParent->transform());
    target->ResetInit(0);
  }
  for (auto& fixed : DataMgr::list_allPermanent) {
    fixed->transform().SetParent(&boxes[0]->checkPointManager->Permanent->transform());
    fixed->ResetInit(0);
  }
}

// Every food model, 13 to a row, in table order.
void ShowFoods() {
  int k = 0;
  for (const FoodModel& food : FoodModels()) {
    auto prefab = engine::Resources::LoadPrefab("Prefabs/Model/Food/" + food.name);
    if (!prefab) continue;
    auto* object = prefab->Instantiate();
    object->transform().SetPosition({-12.4f + (k % 13) * 0.8f, 0, 15.5f - (k / 13) * 0.75f});
    object->transform().SetLocalScale(Vector3(0.45f));
    ++k;
  }
}

}  // namespace
#endif

int main(int argc, char** argv) {
  CLI::App app{"Shows one level laid out from the model kit and writes a screenshot"};
  int realLevel = 1;
  std::string out = "level.png";
  bool show = false;
  bool gallery = false;
  app.add_option("--level", realLevel, "the level text's number (Data/Level<N>)");
  app.add_option("--out", out, "the screenshot file");
  app.add_flag("--show", show, "keep the window open");
  app.add_flag("--gallery", gallery, "show every food model in a grid instead of a level");
  CLI11_PARSE(app, argc, argv);
#ifndef LUNCHBOX_DESKTOP
  std::cerr << "levelview needs the desktop build\n";
  return 1;
#else
  engine::Engine engine;
  RegisterModelKit();
  desktop::DesktopOptions options;
  options.hidden = !show;
  options.sound = false;
  desktop::DesktopApp window(options);

  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({-7.6f, 13.99f, 2.64f});
  cameraObject->transform().SetEulerAngles({60, 0, 0});
  cameraObject->AddComponent<engine::Camera>()->backgroundColor = engine::Color(0.98f, 0.9f, 0.8f, 1);

  auto* game = GameObject::Create("UIGame")->AddComponent<UIGame>();
  game->boxPoint = Anchor("boxPoint", {-7.6f, 0, 12.2f});
  game->foodslider = Anchor("foodslider", {-10.2f, 0, 7.9f});
  game->foodTray = Anchor("foodTray", {-10.2f, 0, 7.9f});
  game->gameArea = Anchor("gameArea", {0, 0, 0});
  game->greenTips = Anchor("greenTips", {0, 0, 0});
  for (const Class_LevelConfig& row : LevelConfig::list)
    if (row.RealLevel == realLevel) DataMgr::curLevel = row.id;
  if (realLevel == 1000) {
    DataMgr::curLevel = 1;
    DataMgr::showIntADS = false;
  }
  DataMgr::playerData.EnterHightestLevel = 1e9;  // a look, not a visit: no entry analytics
  DataMgr::gameState = GameState::GamePlaying;
  if (gallery) {
    ShowFoods();
  } else {
    game->Read(DataMgr::curLevel);
    LayOut(*game);
  }
  for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
  if (!window.SaveScreenshot(out)) return 1;
  std::cout << "wrote " << out << "\n";
  return show ? window.Run() : 0;
#endif
}
