#pragma once
// The model kit: every box, food and dish model of the tables, the hint sphere and the grab
// marker, built from the compact descriptions of the model catalogue and registered under
// their resource paths ("Prefabs/Model/Box/" + name and so on); the game's layers too. Call
// once at start-up, after
// the engine exists and before the first level is read (tests that clear the resources call
// it again).
#include <string>

void RegisterModelKit();

namespace model_kit {
constexpr const char* kBoxPath = "Prefabs/Model/Box/";
constexpr const char* kFoodPath = "Prefabs/Model/Food/";
constexpr const char* kDishPath = "Prefabs/Model/Dish/";
constexpr const char* kHintSpherePath = "Prefabs/Model/Other/greenTipsSphere";
constexpr const char* kGrabMarkerPath = "Prefabs/Model/Other/Tishi";
constexpr const char* kTablePath = "Prefabs/Model/Other/Table";
constexpr const char* kMaterialPath = "Prefabs/Model/Materials/";
}  // namespace model_kit
