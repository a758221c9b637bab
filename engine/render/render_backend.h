#pragma once
// The renderer interface. A backend draws what CollectRenderFrame gathers: the headless
// build uses NullRenderBackend (engine/render/null/), the desktop build the OpenGL one.
// An installed backend draws in the engine's render phase, once per frame.
#include "engine/core/installation.h"
#include "engine/render/render_frame.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void BeginFrame(int width, int height) = 0;
  virtual void DrawCamera(const CameraView& view) = 0;
  // What draws over every camera: the UI canvases, overlays.
  virtual void DrawOverlays() {}
  virtual void EndFrame() = 0;

  // Gathers the scene at the screen's size and draws it.
  void RenderFrame();

  // The running engine draws each frame through `backend` while the returned handle lives;
  // the newest installed backend draws, and ending it puts back the one before.
  static Installation Install(RenderBackend& backend);
};

}  // namespace engine
