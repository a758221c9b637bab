#pragma once
// The OpenGL picture the game's window asks the display for: a 3.3 core context,
// double-buffered, with a 24-bit depth and an 8-bit stencil buffer, multisampled where the
// display offers it. SDL2 alone, so that the empty window the desktop benchmarks measure
// against asks for the very same picture.
#include <SDL2/SDL.h>

namespace desktop {

// The game's window: resizable, drawn at the display's own pixel density, with a GL context.
inline constexpr Uint32 kGameWindowFlags =
    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

// Asks for the game's context on the windows made next (SDL's video must have started).
inline void AskForGameContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Asks for `samples` samples per pixel on the windows made next; 0 or 1 asks for a plain picture.
inline void AskForMultisamples(int samples) {
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

// The samples per pixel of the current context's picture: 0 when it is a plain one.
inline int CurrentMultisamples() {
  int buffers = 0, samples = 0;
  SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers);
  SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
  return buffers > 0 ? samples : 0;
}

}  // namespace desktop
