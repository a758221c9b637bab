// The baseline of the desktop start-up and memory benchmarks: an empty SDL2 window with the
// game's OpenGL context (3.3 core, double-buffered, depth and stencil), one cleared picture
// shown, a line on stdout once it is shown, then exit. `empty_gl_window SAMPLES` asks for a
// multisampled picture as the game's window does, and like it takes a plain one when the
// display offers none; the line names the samples it got.
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstdio>
#include <cstdlib>

#include "app/desktop/gl_picture.h"

namespace {

SDL_GLContext OpenContext(SDL_Window*& window, int samples) {
  desktop::AskForMultisamples(samples);
  window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                            desktop::kGameWindowFlags | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context && window) {
    SDL_DestroyWindow(window);
    window = nullptr;
  }
  return context;
}

}  // namespace

int main(int argc, char** argv) {
  const int samples = argc > 1 ? std::atoi(argv[1]) : 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video device: %s\n", SDL_GetError());
    return 1;
  }
  desktop::AskForGameContext();
  SDL_Window* window = nullptr;
  SDL_GLContext context = samples > 1 ? OpenContext(window, samples) : nullptr;
  if (!context) context = OpenContext(window, 0);
  if (!context) {
    std::fprintf(stderr, "no OpenGL 3.3 core context: %s\n", SDL_GetError());
    return 1;
  }
  using ClearColor = void(APIENTRY*)(GLfloat, GLfloat, GLfloat, GLfloat);
  using Clear = void(APIENTRY*)(GLbitfield);
  auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
  auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
  clearColor(0, 0, 0, 1);
  clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  std::printf("shown with %d samples\n", desktop::CurrentMultisamples());
  std::fflush(stdout);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
