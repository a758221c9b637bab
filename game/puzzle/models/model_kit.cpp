/*
 * Registers a builder under a resource path for each table row that has a model in the catalogue,
 * then three fixed ones that need no row. Layers come first, since BuildBox looks up "CheckPoint"
 * by name for its cells.
 */
#include "game/puzzle/models/model_kit.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "game/puzzle/models/layers.h"
#include "game/puzzle/models/model_kit_box.h"
#include "game/tables/box_config.h"
#include "game/tables/dish_config.h"
#include "game/tables/food_config.h"

void RegisterModelKit() {
  using engine::Prefab;
  using engine::Resources;
  DefineGameLayers();
  for (const Class_BoxConfig& row : BoxConfig::list) {
    const BoxModel* model = FindBoxModel(row.PrefabsName);
    // A row without a model is skipped, so this function registers nothing under its path.
    if (!model) continue;
    const int id = static_cast<int>(row.ID);
    // With color1 at -1, BuildBox adds no BoxChangeColor and leaves the item's boxChangeColor
    // null.
    const bool decoratable = row.color1 != -1;
    const std::string path = model_kit::kBoxPath + row.PrefabsName;
    // The builder captures the model's address, not a copy, so the catalogue entry must outlive
    // the prefab.
    Resources::RegisterPrefab(path, Prefab::FromBuilder(
                                        [model, id, decoratable](engine::Transform* parent) {
                                          return model_kit::BuildBox(*model, id, decoratable, parent);
                                        },
                                        path));
  }
  for (const Class_FoodConfig& row : FoodConfig::list) {
    // Foods are matched by ID, boxes and dishes by PrefabsName; renaming a food's row moves its
    // path but still finds its model.
    const FoodModel* model = FindFoodModel(static_cast<int>(row.ID));
    if (!model) continue;
    const std::string path = model_kit::kFoodPath + row.PrefabsName;
    Resources::RegisterPrefab(
        path, Prefab::FromBuilder(
                  [model](engine::Transform* parent) { return model_kit::BuildFood(*model, parent); }, path));
  }
  for (const Class_DishConfig& row : DishConfig::list) {
    const DishModel* model = FindDishModel(row.PrefabsName);
    if (!model) continue;
    const std::string path = model_kit::kDishPath + row.PrefabsName;
    Resources::RegisterPrefab(
        path, Prefab::FromBuilder(
                  [model](engine::Transform* parent) { return model_kit::BuildDish(*model, parent); }, path));
  }
  Resources::RegisterPrefab(model_kit::kHintSpherePath,
                            Prefab::FromBuilder(model_kit::BuildHintSphere, model_kit::kHintSpherePath));
  Resources::RegisterPrefab(model_kit::kGrabMarkerPath,
                            Prefab::FromBuilder(model_kit::BuildGrabMarker, model_kit::kGrabMarkerPath));
  Resources::RegisterPrefab(model_kit::kTablePath,
                            Prefab::FromBuilder(model_kit::BuildTable, model_kit::kTablePath));
}
