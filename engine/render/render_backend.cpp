#include "engine/render/render_backend.h"

#include "engine/core/engine.h"
#include "engine/platform/screen.h"

namespace engine {

void RenderBackend::RenderFrame() {
  auto frame = CollectRenderFrame(Screen::width(), Screen::height());
  BeginFrame(frame.width, frame.height);
  for (auto& view : frame.cameras) DrawCamera(view);
  DrawOverlays();
  EndFrame();
}

RenderHook::RenderHook(RenderBackend& backend)
    : hookId_(Engine::Current().AddFrameHook(FramePhase::Render, [&backend] { backend.RenderFrame(); })) {}

RenderHook::~RenderHook() {
  if (Engine::Exists()) Engine::Current().RemoveFrameHook(hookId_);
}

}  // namespace engine
