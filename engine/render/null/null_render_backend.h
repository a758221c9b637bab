#pragma once
// The headless renderer: draws nothing, but walks the scene like a real one and counts what
// it would have drawn, so that tests can check what a frame shows.
#include <string>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
 public:
  struct Counts {
    int cameras = 0;
    int meshDraws = 0;  // one per drawn sub-mesh
    int spriteDraws = 0;
    int particleDraws = 0;
    int lineDraws = 0;
    int total() const { return meshDraws + spriteDraws + particleDraws + lineDraws; }
  };

  void BeginFrame(int width, int height) override;
  void DrawCamera(const CameraView& view) override;
  void EndFrame() override { ++frames; }

  int frames = 0;
  Counts lastFrame;
  // The hierarchy paths of the objects drawn in the last frame, in drawing order.
  std::vector<std::string> drawnObjects;
  int width = 0;
  int height = 0;
};

}  // namespace engine
