#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 core context, the frame loop
// (the display's rate; the game advances in fixed steps), the GL renderer, text, mouse and
// keyboard input, window focus, sound, and the simulated SDK's advertisement card.
//
// Pinch on a desktop: hold Ctrl while pressing and dragging the mouse; the mouse is one
// finger and a second finger mirrors it around the window's centre.
#include <chrono>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/desktop/ad_card.h"
#include "app/desktop/desktop_input.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/gl/screen_text.h"
#include "engine/render/sdl/atlas_glyph_metrics.h"
#include "engine/render/sdl/font_set.h"

namespace driver {
class Driver;
}

namespace desktop {

struct DesktopOptions {
  int width = 540;  // window size in screen points, portrait by default
  int height = 960;
  std::string title = "Lunch Box";
  bool vsync = true;                 // the engine's vertical sync setting at start (Application::vSyncCount)
  bool hidden = false;               // no visible window (benchmarks, screenshot tests)
  double simulationStep = 1.0 / 60;  // seconds of game time per engine tick
  int maxStepsPerFrame = 5;          // a slow frame catches up at most this many steps
  bool sound = true;                 // open the audio device (SDL2_mixer) once the first picture is up
  float vignette = 0;                // darkening towards the 3D picture's edges (the game's look)
  int multisamples = 4;              // samples per pixel asked of the display (smooth edges); 0 for none
};

class DesktopApp {
 public:
  // Opens the window and the GL context; throws std::runtime_error when that fails.
  // An engine must exist for the whole life of the app.
  explicit DesktopApp(const DesktopOptions& options = {});
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // The app of the running window, or nullptr.
  static DesktopApp* Current();

  // The frame loop: window events, `perFrame`, the game's fixed steps for the time that
  // passed, a picture; until the window closes or Quit(). Returns the exit status.
  int Run(const std::function<void()>& perFrame = {});
  void Quit() { quit_ = true; }
  bool quitting() const { return quit_; }

  // Handles the window's pending events (input, focus, size, close).
  void PumpEvents();
  // Draws the current scene, UI and overlays, and shows the picture.
  void Present();
  // Sends a mouse event (SDL_MOUSEBUTTONDOWN, SDL_MOUSEMOTION or SDL_MOUSEBUTTONUP, left button)
  // at a screen pixel through the window's event queue and handles it, as if the mouse had
  // done it there.
  void SendMouse(uint32_t type, const engine::Vector2& screen);
  // Draws the current frame and reads it back as the display shows it (RGBA, top row first).
  std::vector<uint8_t> ReadFrame();
  // Draws the current frame and writes it as a PNG file; false when that failed.
  bool SaveScreenshot(const std::string& path);
  // Resizes the window to `width` x `height` screen points; the screen follows its new
  // drawable size at once.
  void ResizeWindow(int width, int height);

  engine::GLRenderBackend& renderer() { return *renderer_; }
  engine::FontSet& fonts() { return *fonts_; }
  engine::ScreenText& text() { return *text_; }
  AdCard& adCard() { return adCard_; }
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  // The samples per pixel of the window's picture: 0 when the display gave a plain one.
  int multisamples() const { return multisamples_; }
  // The vertical sync the window runs with: the engine's setting as last applied.
  int appliedVSyncCount() const { return appliedVSync_; }

 private:
  struct Platform;
  // Opens the window and its GL context with `multisamples` samples per pixel (0: none);
  // false when the display offers no such picture.
  bool OpenWindow(int multisamples);
  void UpdateScreenSize();
  void ConnectPlatform();
  void DisconnectPlatform();
  engine::Vector2 WindowToScreen(int x, int y) const;
  // The window point (points, origin top left) whose pixel holds the screen pixel `screen`.
  std::pair<int, int> ScreenToWindow(const engine::Vector2& screen) const;
  void RenderFrame();
  void WaitForFrameRate(std::chrono::steady_clock::time_point frameStart);
  void ApplyVSync();
  void OpenSoundOnce();

  DesktopOptions options_;
  std::unique_ptr<Platform> platform_;
  int appliedVSync_ = -1;
  int multisamples_ = 0;
  std::unique_ptr<engine::GLRenderBackend> renderer_;
  std::unique_ptr<engine::FontSet> fonts_;
  std::unique_ptr<engine::ScreenText> text_;
  std::shared_ptr<engine::AtlasGlyphMetrics> glyphs_;
  std::unique_ptr<DesktopInput> input_;
  AdCard adCard_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  bool quit_ = false;
  engine::Installation glyphsInstalled_;
  long picturesShown_ = 0;
  bool soundTried_ = false;
  engine::Installation soundInstalled_;
  int quitListener_ = 0;
};

// Runs the game in a window until it closes; `perFrameScript` runs once each frame before
// the game's steps (the script driver runs there). Returns the exit status.
int RunDesktop(const DesktopOptions& options, std::function<void()> perFrameScript);

// Runs a driver script in the window: the script advances the game ("frames", "wait"), and
// after each of its frames the window handles its events and shows the picture; the
// window closes when the script ends. Returns the script's status (1 when the window could
// not open).
int RunDesktopScript(const DesktopOptions& options, driver::Driver& runner, std::istream& script);

}  // namespace desktop
