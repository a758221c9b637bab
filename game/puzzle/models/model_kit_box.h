#pragma once
// The builders behind the registered models.
#include "engine/core/game_object.h"
#include "game/puzzle/models/model_catalog.h"

namespace model_kit {

// The mat on each cell of a box: a soft warm tone over the pale floor, so that white foods
// (rice, bread, cups) stand out on their cell.
inline constexpr engine::Color kCellPad{0.86f, 0.78f, 0.66f, 0.7f};

engine::GameObject* BuildBox(const BoxModel& model, int boxId, bool decoratable, engine::Transform* parent);
engine::GameObject* BuildFood(const FoodModel& model, engine::Transform* parent);
engine::GameObject* BuildDish(const DishModel& model, engine::Transform* parent);
engine::GameObject* BuildHintSphere(engine::Transform* parent);
engine::GameObject* BuildGrabMarker(engine::Transform* parent);
engine::GameObject* BuildTable(engine::Transform* parent);

}  // namespace model_kit
