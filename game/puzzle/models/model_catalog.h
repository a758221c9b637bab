#pragma once
// Compact descriptions of every model the tables name. The model kit builds objects from
// them; the level checker reads the same grids and footprints.
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/levels/puzzle_types.h"
#include "game/puzzle/play/check_point.h"

// A box: a grid of cells drawn as letters, one string per row; neighbouring cells with the
// same letter share a compartment (the wall between them is open).
struct BoxModel {
  std::string name;
  std::vector<std::string> compartments;
  BoxTopAniType lid = BoxTopAniType::FlipLid;
  int claspGroups = 1;   // clasp containers under "Buckle"
  std::string material;  // the body's first material slot (one of the thirteen colours)
  float roundness = 0.15f;

  int rows() const { return static_cast<int>(compartments.size()); }
  int cols() const { return compartments.empty() ? 0 : static_cast<int>(compartments[0].size()); }
  // The walls of the cell at (row, col): open towards neighbours of the same compartment.
  checkPointBaffleType WallsAt(int row, int col) const;
};

// What a food needs of a box. `Long` foods lie along x and fill a horizontal pair, or a
// vertical pair when turned a quarter about y.
enum class Footprint { Loose, Single, Long, Square };

// One part of a model's look: a primitive, its colour, its place and size inside the model.
struct ModelPart {
  enum Shape { Box, RoundedBox, Cylinder, Sphere, Capsule, Prism3, Prism5, Prism6 } shape = Box;
  engine::Color color;
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 size{1, 1, 1};
  engine::Vector3 rotation{0, 0, 0};  // Euler degrees
};

struct FoodModel {
  int id = 0;
  std::string name;
  Footprint footprint = Footprint::Single;
  std::vector<ModelPart> parts;
};

struct DishModel {
  int id = 0;
  std::string name;
  enum Kind { Plate, Bag, Tray, Sponge } kind = Plate;
  engine::Color color;
  float width = 2.2f;  // along x
  float depth = 2.2f;  // along z
  int row = 3;
  int col = 2;
};

const std::vector<BoxModel>& BoxModels();
const std::vector<FoodModel>& FoodModels();
const std::vector<DishModel>& DishModels();
const BoxModel* FindBoxModel(const std::string& name);
const FoodModel* FindFoodModel(int foodId);
const DishModel* FindDishModel(const std::string& name);

// The slot shapes a footprint can fill, given the food's turn about y in degrees.
bool FootprintFits(Footprint footprint, ::putInType shape, float yawDegrees);
const char* FootprintName(Footprint footprint);
