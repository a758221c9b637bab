#pragma once
// MeshFilter holds the mesh of an object; MeshRenderer draws it with one material per
// sub-mesh ("material slots"). A slot without a material draws nothing.
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  ENGINE_FIELDS(MeshFilter, mesh)
};

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other);

  // The material slots, shared with every renderer that uses the same materials. Assigning a
  // new list replaces all slots.
  std::vector<std::shared_ptr<Material>> materials;
  ENGINE_FIELDS_WITH_BASE(MeshRenderer, Renderer, materials)

  std::vector<std::shared_ptr<Material>>& sharedMaterials() { return materials; }
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials; }
  // The first slot as it stands (nullptr when there is none).
  std::shared_ptr<Material> sharedMaterial() const;
  // The first slot as this renderer's own copy, made on first use, so that changing it
  // changes only this renderer. nullptr when there is no first material.
  std::shared_ptr<Material> material();
  // Puts a material in the first slot (adding the slot when there is none).
  void SetMaterial(std::shared_ptr<Material> material);
  void SetSharedMaterial(std::shared_ptr<Material> material) { SetMaterial(std::move(material)); }

  // The mesh of this object's MeshFilter, or nullptr.
  const Mesh* mesh() const;
  Bounds bounds() const override;

 private:
  const Material* ownCopy_ = nullptr;  // the first slot when it is this renderer's copy
};

}  // namespace engine
