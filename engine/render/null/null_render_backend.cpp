/*
 * Tallies the draw items of each camera view by kind and notes whose they are. BeginFrame resets
 * the tallies, so they stay readable after EndFrame until the next frame starts.
 */
#include "engine/render/null/null_render_backend.h"

#include "engine/core/game_object.h"

namespace engine {

void NullRenderBackend::BeginFrame(int w, int h) {
  width = w;
  height = h;
  lastFrame = {};
  drawnObjects.clear();
}

void NullRenderBackend::DrawCamera(const CameraView& view) {
  ++lastFrame.cameras;
  for (const auto* list : {&view.opaque, &view.blended}) {
    for (const DrawItem& item : *list) {
      switch (item.kind) {
        case DrawItem::Kind::Mesh:
          ++lastFrame.meshDraws;
          break;
        case DrawItem::Kind::Sprite:
          ++lastFrame.spriteDraws;
          break;
        case DrawItem::Kind::Particles:
          ++lastFrame.particleDraws;
          break;
        case DrawItem::Kind::Line:
          ++lastFrame.lineDraws;
          break;
      }
      // One entry per item and camera: an object with two drawn sub-meshes appears twice.
      drawnObjects.push_back(item.renderer->transform().HierarchyPath());
    }
  }
}

}  // namespace engine
