/*
 * Reads back the picture last drawn, going through a temporary single-sample framebuffer when the
 * window is multisampled and straight from the renderer otherwise.
 */
#include "app/desktop/resolved_frame.h"

#include "engine/render/gl/gl_render_backend.h"

namespace desktop {

std::vector<uint8_t> ReadResolvedFrame(const engine::GLRenderBackend& renderer, int multisamples) {
  if (multisamples <= 0) return renderer.ReadPixels();
  const int width = renderer.width(), height = renderer.height();
  GLuint framebuffer = 0, colour = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Source and destination rectangles have to be the same size, because OpenGL refuses a scaled
  // blit from a multisampled framebuffer.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  std::vector<uint8_t> pixels = renderer.ReadPixels();
  // Puts both drawing and reading back on the window before the temporary objects go.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(1, &colour);
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

}  // namespace desktop
