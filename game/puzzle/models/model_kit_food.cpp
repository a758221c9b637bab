// Food, dish, hint sphere and grab marker models.
#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/animator.h"
#include "game/puzzle/models/model_kit_box.h"
#include "game/puzzle/models/model_kit_parts.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/hint_target.h"
#include "game/puzzle/play/obj_items.h"

namespace model_kit {

using engine::GameObject;
using engine::Vector3;

namespace {

putInType ShapeOf(Footprint footprint) {
  switch (footprint) {
    case Footprint::Loose:
      return putInType::anyOne;
    case Footprint::Single:
      return putInType::small;
    case Footprint::Long:
      return putInType::midHor;
    case Footprint::Square:
      return putInType::big;
  }
  return putInType::none;
}

// A box collider around the object's own mesh.
engine::BoxCollider* FitCollider(GameObject& object, const engine::Mesh& mesh) {
  auto* collider = object.AddComponent<engine::BoxCollider>();
  collider->center = mesh.bounds().center;
  collider->size = glm::max(mesh.bounds().size(), Vector3(0.05f));
  return collider;
}

// A small food (an eye, a mouth) is picked up where a finger lands on its cell, not only on its
// few pixels: its collider covers at least most of the cells its footprint fills.
void WidenToFootprint(engine::BoxCollider& collider, Footprint footprint) {
  constexpr float kCover = 0.8f;  // of a cell's side
  float width = kCover, depth = kCover;
  switch (footprint) {
    case Footprint::Loose:
      return;  // a loose food falls into the box with its own shape
    case Footprint::Single:
      break;
    case Footprint::Long:
      width += 1;
      break;
    case Footprint::Square:
      width += 1;
      depth += 1;
      break;
  }
  collider.size.x = std::max(collider.size.x, width);
  collider.size.z = std::max(collider.size.z, depth);
}

// A dish's look, by its kind.
void AddDishParts(const DishModel& model, MeshBuilder& mesh) {
  const float w = model.width, d = model.depth;
  auto main = ColourMaterial(model.color);
  switch (model.kind) {
    case DishModel::Plate:
      mesh.Add(*PlateMesh(w, d, 0.1f), {0, 0, 0}, main);
      break;
    case DishModel::Bag:
      mesh.Add(ModelPart::RoundedBox, {w, 0.1f, d}, {0, 0.05f, 0}, main);
      mesh.AddToLast(ModelPart::RoundedBox, {w, 0.9f, 0.12f}, {0, 0.45f, d / 2});
      mesh.Add(ModelPart::Box, {w * 0.6f, 0.3f, 0.02f}, {0, 0.55f, d / 2 - 0.07f},
               ColourMaterial({1, 0.9f, 0.3f, 1}));
      break;
    case DishModel::Tray:
      mesh.Add(ModelPart::Box, {w, 0.06f, d}, {0, 0.03f, 0}, main);
      mesh.AddToLast(ModelPart::Box, {w, 0.2f, 0.05f}, {0, 0.1f, d / 2});
      mesh.AddToLast(ModelPart::Box, {w, 0.2f, 0.05f}, {0, 0.1f, -d / 2});
      mesh.Add(ModelPart::Box, {w * 0.9f, 0.005f, 0.1f}, {0, 0.065f, 0},
               ColourMaterial({0.9f, 0.2f, 0.2f, 1}));
      break;
    case DishModel::Sponge:
      mesh.Add(ModelPart::RoundedBox, {w, 0.1f, d}, {0, 0.05f, 0}, main);
      mesh.Add(ModelPart::RoundedBox, {w * 0.95f, 0.02f, d * 0.95f}, {0, 0.11f, 0},
               ColourMaterial({0.3f, 0.65f, 0.3f, 1}));
      break;
  }
}

}  // namespace

GameObject* BuildFood(const FoodModel& model, engine::Transform* parent) {
  auto* root = GameObject::Create(model.name, parent);
  root->SetLayer(engine::LayerMask::NameToLayer("Default"));
  engine::MeshRenderer* renderer =
      BuiltOnce(&model, [&](MeshBuilder& mesh) {
        for (const ModelPart& part : model.parts)
          mesh.Add(part.shape, part.size, part.position, ColourMaterial(part.color), part.rotation);
      }).Attach(*root);
  const Vector3 footprint = root->GetComponent<engine::MeshFilter>()->mesh->bounds().size();
  AddContactShadow(*root, footprint.x, footprint.z, 0.3f);
  auto* item = root->AddComponent<ObjItems>();
  item->data.type = itemType::food;
  item->data.index = model.id;
  item->data.putInType = ShapeOf(model.footprint);
  item->data.Height = 4;
  engine::BoxCollider* collider = FitCollider(*root, *root->GetComponent<engine::MeshFilter>()->mesh);
  WidenToFootprint(*collider, model.footprint);
  item->collider = collider;
  item->meshRenderer = renderer;
  return root;
}

GameObject* BuildDish(const DishModel& model, engine::Transform* parent) {
  auto* root = GameObject::Create(model.name, parent);
  root->SetLayer(engine::LayerMask::NameToLayer("Dish"));
  const float w = model.width, d = model.depth;
  BuiltOnce(&model, [&](MeshBuilder& mesh) { AddDishParts(model, mesh); }).Attach(*root);
  // A plate's flat foot reaches 0.36 of its width out from the middle, 0.48 of the blob's
  // reach; every other dish stands on a slab over its whole footprint (0.67 of the reach).
  AddContactShadow(*root, w, d, 0.4f, model.kind == DishModel::Plate ? 0.45f : 0.62f);
  auto* dish = root->AddComponent<DishItems>();
  dish->row = model.row;
  dish->col = model.col;
  auto* item = root->AddComponent<ObjItems>();
  item->data.type = itemType::dish;
  item->data.index = model.id;
  item->collider = FitCollider(*root, *root->GetComponent<engine::MeshFilter>()->mesh);
  item->meshRenderer = root->GetComponent<engine::MeshRenderer>();
  return root;
}

// A green sphere that pulses; the hint shows it at a uniform scale of 0.1 to 0.2. Its collider
// lies on the cells' layer and names the target it marks, so that a tap on it places the food.
GameObject* BuildHintSphere(engine::Transform* parent) {
  auto* root = GameObject::Create("greenTipsSphere", parent);
  root->SetLayer(engine::LayerMask::NameToLayer("CheckPoint"));
  MeshBuilder mesh;
  auto green = NamedMaterial("greenTips");
  mesh.Add(ModelPart::Sphere, {5, 5, 5}, {0, 0, 0}, green ? green : ColourMaterial({0.2f, 1, 0.3f, 0.7f}));
  mesh.Attach(*root);
  root->AddComponent<engine::SphereCollider>()->radius = 2.5f;
  root->AddComponent<HintTarget>();
  root->AddComponent<engine::Animator>()->runtimeAnimatorController =
      engine::Resources::Load<engine::AnimatorController>(ObjItems::kGreenTipsAnimator);
  return root;
}

// The marker over a grabbed food: a yellow ring with a pointer above it (shown at scale 4).
GameObject* BuildGrabMarker(engine::Transform* parent) {
  auto* root = GameObject::Create("Tishi", parent);
  MeshBuilder mesh;
  auto yellow = ColourMaterial({1, 0.85f, 0.15f, 0.85f}, {0.4f, 0.3f, 0});
  mesh.Add(ModelPart::Cylinder, {0.3f, 0.005f, 0.3f}, {0, 0.005f, 0}, yellow);
  mesh.Add(ModelPart::Prism3, {0.08f, 0.1f, 0.08f}, {0, 0.3f, 0}, yellow, {0, 0, 180});
  mesh.Attach(*root);
  return root;
}

}  // namespace model_kit
