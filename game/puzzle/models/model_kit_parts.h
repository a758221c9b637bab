#pragma once
// Building blocks of the model kit: primitive meshes placed in an object, materials by colour.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/puzzle/models/model_catalog.h"

namespace model_kit {

// A flat-coloured material, shared by every model that asks for the same colour.
std::shared_ptr<engine::Material> ColourMaterial(const engine::Color& colour,
                                                 const engine::Color& emission = {0, 0, 0});
// A material of the asset folder ("LB1", "greenTips"), nullptr when it does not exist.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name);

// One part's primitive, fitted to `size`, turned by `rotation` (Euler degrees), at `position`.
std::shared_ptr<engine::Mesh> PartMesh(ModelPart::Shape shape, const engine::Vector3& size);
engine::Matrix4 PartMatrix(const engine::Vector3& position, const engine::Vector3& rotation);

// A plate turned on a lathe: a flat well, a rim that curves up to a rounded lip and a foot
// underneath, `width` across x and `depth` across z, its well's top at `wellHeight`. Smooth
// normals, so that it reads round and not faceted.
std::shared_ptr<engine::Mesh> PlateMesh(float width, float depth, float wellHeight);

// Collects parts into one mesh, one sub-mesh (material slot) per part.
class MeshBuilder {
 public:
  void Add(ModelPart::Shape shape, const engine::Vector3& size, const engine::Vector3& position,
           std::shared_ptr<engine::Material> material, const engine::Vector3& rotation = {0, 0, 0});
  // A mesh of its own, as a part in a slot of its own.
  void Add(const engine::Mesh& part, const engine::Vector3& position,
           std::shared_ptr<engine::Material> material);
  // Parts of one slot share the slot: adds into the last sub-mesh.
  void AddToLast(ModelPart::Shape shape, const engine::Vector3& size, const engine::Vector3& position,
                 const engine::Vector3& rotation = {0, 0, 0});
  bool empty() const { return materials_.empty(); }
  // Puts the mesh on `object` with a MeshFilter and a MeshRenderer; objects it is put on
  // share the one mesh.
  engine::MeshRenderer* Attach(engine::GameObject& object) const;

 private:
  std::shared_ptr<engine::Mesh> mesh_ = std::make_shared<engine::Mesh>();
  std::vector<std::shared_ptr<engine::Material>> materials_;
};

// A soft round shadow on the ground under a model whose footprint is `width` by `depth`: a
// blurred dark blob, so that nothing seems to float over the table. `hidden` (0 to 1) is how
// far out from the middle, as a part of the blob's reach, the model itself covers the ground
// seen from any side above (0 for a model that may leave any of it in view): that middle is
// left out, since a software rasteriser pays for every covered pixel, in view or not.
engine::GameObject* AddContactShadow(engine::GameObject& model, float width, float depth,
                                     float strength = 0.35f, float hidden = 0);

// The parts of a model built once, by the model's key: every instance of it shares the mesh
// (they differ only in where they stand). Each place that calls it keeps its own models.
template <class Key, class Build>
const MeshBuilder& BuiltOnce(const Key& key, Build&& build) {
  static std::map<Key, MeshBuilder> built;
  auto [it, fresh] = built.try_emplace(key);
  if (fresh) build(it->second);
  return it->second;
}

engine::GameObject* Child(const std::string& name, engine::GameObject& parent,
                          const engine::Vector3& position = {0, 0, 0},
                          const engine::Vector3& rotation = {0, 0, 0});

}  // namespace model_kit
