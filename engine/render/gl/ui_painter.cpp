/*
 * Translates UI draw lists into screen-space triangle calls, one per batch that has indices.
 * Batches keep their list order, which both the overlap of blended elements and the nesting of
 * stencil masks depend on.
 */
#include "engine/render/gl/ui_painter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"

namespace engine {

int PaintDrawList(GLRenderBackend& renderer, const UIDrawList& list) {
  int drawn = 0;
  std::vector<ColorVertex> vertices;
  for (const UIDrawBatch& batch : list.batches) {
    if (batch.indices.empty()) continue;
    // The scratch buffer is shared by the whole list: clearing keeps its capacity, so later
    // batches seldom allocate.
    vertices.clear();
    vertices.reserve(batch.vertices.size());
    for (const UIVertex& v : batch.vertices) vertices.push_back({v.position, v.uv0, v.color});
    ScreenDrawState state;
    state.clipped = batch.clipped;
    state.clipRect = {batch.clipRect.x, batch.clipRect.y, batch.clipRect.width, batch.clipRect.height};
    state.stencil = batch.stencil == UIDrawBatch::Stencil::PushMask  ? ScreenDrawState::Stencil::PushMask
                    : batch.stencil == UIDrawBatch::Stencil::PopMask ? ScreenDrawState::Stencil::PopMask
                                                                     : ScreenDrawState::Stencil::None;
    state.stencilRef = batch.stencilRef;
    state.colorWrite = batch.colorWrite;
    renderer.DrawScreenTriangles(vertices, batch.indices, batch.texture, state);
    ++drawn;
  }
  // Batches without indices are left out of this count, so it can be lower than the list's batch
  // count.
  return drawn;
}

int PaintCanvases(GLRenderBackend& renderer) {
  int drawn = 0;
  for (const UIDrawList& list : Canvas::CollectAllDrawLists()) drawn += PaintDrawList(renderer, list);
  return drawn;
}

}  // namespace engine
