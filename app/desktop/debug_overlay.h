#pragma once
// Draws this frame's immediate-mode debug labels and pictures (engine/render/debug_text.h)
// over the scene and the UI.
namespace engine {
class GLRenderBackend;
class ScreenText;
}  // namespace engine

namespace desktop {

void DrawDebugOverlay(engine::GLRenderBackend& renderer, engine::ScreenText& text);

}  // namespace desktop
