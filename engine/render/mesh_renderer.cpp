/*
 * Finds what a MeshRenderer draws: the mesh comes from the MeshFilter on the same object, looked
 * up on each call, and the material accessors work on the first slot only.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshFilter);
ENGINE_REGISTER_COMPONENT(MeshRenderer);

// A copied renderer shares its original's materials until it asks for its own.
MeshRenderer::MeshRenderer(const MeshRenderer& other) : Renderer(other), materials(other.materials) {}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
  return materials.empty() ? nullptr : materials.front();
}

std::shared_ptr<Material> MeshRenderer::material() {
  if (materials.empty() || !materials.front()) return nullptr;
  // Clones only when the slot does not hold the copy made earlier, so repeated calls return the
  // same object and keep edits made to it.
  if (materials.front().get() != ownCopy_) {
    materials.front() = std::make_shared<Material>(*materials.front());
    ownCopy_ = materials.front().get();
  }
  return materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  if (materials.empty()) materials.resize(1);
  materials.front() = std::move(material);
}

const Mesh* MeshRenderer::mesh() const {
  auto* filter = gameObject().GetComponent<MeshFilter>();
  return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = mesh();
  // Without a mesh the box is a point at the object's position.
  if (!m) return Bounds(transform().position(), {0, 0, 0});
  return TransformBounds(m->bounds(), transform().localToWorldMatrix());
}

}  // namespace engine
