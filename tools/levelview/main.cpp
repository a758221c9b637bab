// Lays out one level's boxes, dishes and foods from the model kit in a desktop window and
// writes a screenshot: a quick look at how the models and a level design read on screen.
//   levelview --level 1 --out level1.png   (the level text's number; --show keeps the window)
//   levelview --gallery --out foods.png    (every food model)
// A drag-mode level whose tray dishes or foods would not show fails (status 1) once the
// picture is written.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/levels/level_geometry.h"
#include "game/puzzle/models/model_catalog.h"
#include "game/puzzle/models/model_kit.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/level_config.h"

#ifdef LUNCHBOX_DESKTOP
#include "app/desktop/desktop_app.h"

namespace {

using engine::Vector3;

// The level's objects where play puts them (the level controller's own layout), with each box
// as once its lid is open: cells showing, no lid and no highlight.
void LayOut(UIGame& game) {
  game.ActiveAll();
  for (auto& box : DataMgr::list_create_Box)
    for (const char* part : {"Top", "Other", "GuideTips"})
      if (auto* t = box->transform().Find(part)) t->gameObject().SetActive(false);
}

bool IsDrawn(const ObjItems& item) {
  if (!item.gameObject().activeInHierarchy()) return false;
  for (const auto* renderer : item.gameObject().GetComponentsInChildren<engine::MeshRenderer>())
    if (renderer->enabled()) return true;
  return false;
}

// A drag-mode level's dishes on the tray and foods that the picture would leave out (inactive,
// or with no renderer on), one line each: play shows every one of them.
std::vector<std::string> UndrawnTrayObjects(const UIGame& game) {
  std::vector<std::string> undrawn;
  if (DataMgr::modetype != modeType::Dragmode) return undrawn;
  for (const auto& dish : DataMgr::list_create_Dish)
    if (dish && dish->transform().parent() == game.foodTray.get() && !IsDrawn(*dish))
      undrawn.push_back("the tray's dish " + dish->gameObject().name() + " is not drawn");
  for (const auto& food : DataMgr::list_create_Foods)
    if (food && !IsDrawn(*food))
      undrawn.push_back("the food " + LevelFoodName(food->data.index) + " is not drawn");
  return undrawn;
}

// Every food model, 13 to a row, in table order, spread around the box anchor so that the play
// camera frames the grid.
void ShowFoods(const UIGame& game) {
  const Vector3 centre = game.boxPoint->position();
  int k = 0;
  for (const FoodModel& food : FoodModels()) {
    auto prefab = engine::Resources::LoadPrefab("Prefabs/Model/Food/" + food.name);
    if (!prefab) continue;
    auto* object = prefab->Instantiate();
    object->transform().SetPosition(centre + Vector3(-4.8f + (k % 13) * 0.8f, 0, 3.3f - (k / 13) * 0.75f));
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

  // The play scene's camera at its play pose and its level controller with the scene's anchors,
  // as the level check sees them: the picture shows the level as play frames it.
  std::string error;
  PlayStage stage = BuildPlayStage(error);
  if (!error.empty()) {
    std::cerr << "levelview: " << error << "\n";
    return 1;
  }
  UIGame* game = stage.game;
  for (const Class_LevelConfig& row : LevelConfig::list)
    if (row.RealLevel == realLevel) DataMgr::curLevel = row.id;
  if (realLevel == 1000) {
    DataMgr::curLevel = 1;
    DataMgr::showIntADS = false;
  }
  DataMgr::playerData.EnterHightestLevel = 1e9;  // a look, not a visit: no entry analytics
  DataMgr::gameState = GameState::GamePlaying;
  // The level controller's first frame hides the tray until a level starts (its Start), as the
  // play scene's first frame does before any level: lay the level out after it.
  engine.Tick(1.0f / 60);
  if (gallery) {
    ShowFoods(*game);
  } else {
    game->Read(DataMgr::curLevel);
    LayOut(*game);
  }
  for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
  if (!window.SaveScreenshot(out)) return 1;
  std::cout << "wrote " << out << "\n";
  // The picture is kept to look at, but a level shown short of what play shows is a failure.
  const std::vector<std::string> undrawn = gallery ? std::vector<std::string>{} : UndrawnTrayObjects(*game);
  for (const std::string& line : undrawn) std::cerr << "levelview: " << line << "\n";
  if (!undrawn.empty()) return 1;
  return show ? window.Run() : 0;
#endif
}
