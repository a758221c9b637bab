#pragma once
// What the canvases draw, as plain data for a renderer: per canvas, back to front, one batch
// per graphic with its texture, its triangles in screen pixels (origin bottom left) with
// final colours (the canvas groups' alpha and tints applied), an optional clip rectangle and
// the stencil work of masks.
//
// Masks: a batch with stencil PushMask draws its shape where the stencil equals stencilRef
// and increments it there (colour written only when colorWrite); the batches inside the mask
// carry stencilRef + 1; a PopMask batch with the same shape decrements it again afterwards.
#include <memory>
#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Canvas;
class Graphic;
struct Texture;

struct UIDrawBatch {
  enum class Stencil { None, PushMask, PopMask };
  const Graphic* graphic = nullptr;  // valid during the frame
  std::shared_ptr<Texture> texture;  // null: untextured (white)
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;
  bool clipped = false;
  Rect clipRect;  // screen pixels, when clipped
  Stencil stencil = Stencil::None;
  int stencilRef = 0;
  bool colorWrite = true;
};

struct UIDrawList {
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  std::vector<UIDrawBatch> batches;
};

}  // namespace engine
