#pragma once
// Draws the UI canvases' draw lists (engine/ui/draw_list.h) with the GL renderer: batches in
// screen pixels, clip rectangles as scissors, masks through the stencil.
#include "engine/render/gl/gl_render_backend.h"

namespace engine {

struct UIDrawList;

// Every canvas, back to front. Returns the number of batches drawn.
int PaintCanvases(GLRenderBackend& renderer);
int PaintDrawList(GLRenderBackend& renderer, const UIDrawList& list);

}  // namespace engine
