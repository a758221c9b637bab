// The dishes of DishConfig: plates of a few sizes and colours, two open chip bags, a hot-dog
// wrapper and a sponge.
#include "game/puzzle/models/model_catalog.h"

namespace {

// Entries are matched to DishModel's members by position, so a new value must keep the order. The
// leading numbers run from 1 to 12, and the names are the keys that FindDishModel compares.
std::vector<DishModel> MakeDishes() {
  using K = DishModel::Kind;
  return {
      {1, "Chip_Bag_01_Open", K::Bag, {0.9f, 0.2f, 0.2f}, 2.0f, 1.6f, 2, 2},
      {2, "Chip_Bag_02_Open", K::Bag, {0.2f, 0.45f, 0.85f}, 2.0f, 1.6f, 2, 2},
      {3, "HotDog_Wrapper", K::Tray, {0.95f, 0.9f, 0.75f}, 2.4f, 1.4f, 1, 2},
      {4, "Plate_1", K::Plate, {0.97f, 0.97f, 0.97f}, 2.2f, 2.2f, 3, 2},
      {5, "Plate_2", K::Plate, {0.75f, 0.88f, 1.0f}, 2.2f, 2.2f, 3, 2},
      {6, "Plate_3", K::Plate, {1.0f, 0.85f, 0.9f}, 2.2f, 2.2f, 3, 2},
      {7, "Plate_4", K::Plate, {0.85f, 1.0f, 0.8f}, 2.6f, 2.6f, 3, 3},
      {8, "Plate_5", K::Plate, {1.0f, 0.95f, 0.7f}, 2.6f, 2.6f, 3, 3},
      {9, "Plate_6", K::Plate, {0.9f, 0.85f, 1.0f}, 1.8f, 1.8f, 2, 2},
      {10, "Plate_7", K::Plate, {0.95f, 0.75f, 0.6f}, 3.0f, 2.0f, 2, 3},
      {11, "Plate_8", K::Plate, {0.8f, 0.8f, 0.82f}, 2.8f, 2.8f, 3, 3},
      {12, "Sponge", K::Sponge, {1.0f, 0.9f, 0.3f}, 2.0f, 1.4f, 2, 2},
  };
}

}  // namespace

const std::vector<DishModel>& DishModels() {
  // Built on the first call and kept unchanged, which keeps the pointers from FindDishModel valid.
  static const std::vector<DishModel> dishes = MakeDishes();
  return dishes;
}

// Linear search for the exact name, case included; null when no dish has it, so callers must test
// the result.
const DishModel* FindDishModel(const std::string& name) {
  for (auto& d : DishModels())
    if (d.name == name) return &d;
  return nullptr;
}
