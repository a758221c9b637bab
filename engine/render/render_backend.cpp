/*
 * Drives one frame through a backend's virtual steps and hooks the installed backend into the
 * engine's render phase.
 */
#include "engine/render/render_backend.h"

#include "engine/core/engine_service.h"
#include "engine/platform/screen.h"

namespace engine {

void RenderBackend::RenderFrame() {
  // The views live only until this function returns, so a backend must not keep references to
  // them.
  auto frame = CollectRenderFrame(Screen::width(), Screen::height());
  BeginFrame(frame.width, frame.height);
  for (auto& view : frame.cameras) DrawCamera(view);
  DrawOverlays();
  EndFrame();
}

namespace {

struct DrawingBackends {
  BackendSlot<RenderBackend*> backends{nullptr};
  FrameHook hook = Engine::Current().AddFrameHook(FramePhase::Render, HookOrder::kRender, [this] {
    if (RenderBackend* backend = backends.current()) backend->RenderFrame();
  });
};

}  // namespace

Installation RenderBackend::Install(RenderBackend& backend) {
  return EngineService<DrawingBackends>().backends.Install(&backend);
}

}  // namespace engine
