#pragma once
// Lines of text drawn in screen pixels by the GL renderer, each line rasterised once by the
// font chain and kept while it is drawn every frame.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/types.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/sdl/font_set.h"

namespace engine {

class ScreenText {
 public:
  explicit ScreenText(const FontSet& fonts) : fonts_(fonts) {}

  enum class Align { Left, Center, Right };
  // Draws one line whose top edge is at `top` (pixels from the bottom of the screen),
  // starting at, centred on or ending at `x`. Returns the line's size.
  Vector2 Draw(GLRenderBackend& renderer, const std::string& utf8, float x, float top, int pixelSize,
               const Color& color, Align align = Align::Left);
  // Forgets lines that were not drawn for a while; call once a frame.
  void EndFrame();

 private:
  struct Entry {
    std::shared_ptr<Texture> texture;
    long lastUsed = 0;
  };
  const FontSet& fonts_;
  std::map<std::pair<std::string, int>, Entry> lines_;
  long frame_ = 0;
};

}  // namespace engine
