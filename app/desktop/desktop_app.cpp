#include "app/desktop/desktop_app.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/desktop/debug_overlay.h"
#include "app/desktop/gl_picture.h"
#include "app/desktop/resolved_frame.h"
#include "app/driver/driver.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/sdl/sdl_mixer_backend.h"
#include "engine/core/application_events.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/gl/png_file.h"
#include "engine/render/gl/ui_painter.h"

namespace desktop {
namespace {

DesktopApp* g_current = nullptr;

}  // namespace

struct DesktopApp::Platform {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  void Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
  }
  ~Platform() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

DesktopApp::DesktopApp(const DesktopOptions& options)
    : options_(options), platform_(std::make_unique<Platform>()) {
  if (g_current) throw std::logic_error("only one desktop window may exist at a time");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("no video device: ") + SDL_GetError());
  AskForGameContext();
  // Smooth edges where the display offers a multisampled picture; without one, a plain one.
  if (options.multisamples > 1 && !OpenWindow(options.multisamples)) platform_->Close();
  if (!platform_->context && !OpenWindow(0)) {
    if (!platform_->window) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    throw std::runtime_error(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
  }
  // The option is the engine's vertical sync setting at start; the game may change it later.
  engine::Application::SetVSyncCount(options.vsync ? 1 : 0);
  ApplyVSync();
  renderer_ = std::make_unique<engine::GLRenderBackend>();
  renderer_->vignetteStrength = options.vignette;
  fonts_ = std::make_unique<engine::FontSet>();
  text_ = std::make_unique<engine::ScreenText>(*fonts_);
  glyphs_ = std::make_shared<engine::AtlasGlyphMetrics>(*fonts_);
  glyphsInstalled_ = engine::GlyphMetrics::Install(glyphs_);
  engine::Input::EnsureInstalled();
  input_ = std::make_unique<DesktopInput>(
      [this](int x, int y) { return WindowToScreen(x, y); },
      [this] { return engine::Vector2(drawableWidth_ / 2.0f, drawableHeight_ / 2.0f); });
  input_->intercept = [this](const engine::Vector2& p) { return adCard_.Press(p); };
  // The canvases draw over the cameras, debug labels over them, the advertisement card over
  // everything.
  renderer_->AddOverlay([](engine::GLRenderBackend& r) { engine::PaintCanvases(r); });
  renderer_->AddOverlay([this](engine::GLRenderBackend& r) { DrawDebugOverlay(r, *text_); });
  renderer_->AddOverlay([this](engine::GLRenderBackend& r) { adCard_.Draw(r, *text_); });
  UpdateScreenSize();
  SDL_StartTextInput();
  ConnectPlatform();
  g_current = this;
}

// Opening the sound device can take a tenth of a second (a sound server that does not
// answer, a system without a card): it waits until the first picture is up, and the sounds
// already playing then start on it where they stand.
void DesktopApp::OpenSoundOnce() {
  if (!options_.sound || soundTried_) return;
  soundTried_ = true;
  if (auto audio = engine::SdlMixerBackend::Open())
    soundInstalled_ = engine::Audio::Install(std::move(audio));
}

bool DesktopApp::OpenWindow(int multisamples) {
  AskForMultisamples(multisamples);
  const Uint32 flags = kGameWindowFlags | (options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  platform_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options_.width, options_.height, flags);
  if (!platform_->window) return false;
  platform_->context = SDL_GL_CreateContext(platform_->window);
  if (!platform_->context) return false;
  multisamples_ = CurrentMultisamples();
  return true;
}

DesktopApp::~DesktopApp() {
  // The quit listener captures this app, so it is removed before anything is torn down.
  DisconnectPlatform();
  soundInstalled_.Restore();
  // The glyph metrics are uninstalled before they are released. They and the text drawer were
  // built on the font set and go before it; the renderer goes while the GL context still exists,
  // and the platform follows.
  glyphsInstalled_.Restore();
  glyphs_.reset();
  text_.reset();
  fonts_.reset();
  renderer_.reset();
  platform_.reset();
  g_current = nullptr;
}

DesktopApp* DesktopApp::Current() {
  return g_current;
}

// The platform requests the game makes: quitting ends the loop, URLs open in the system's
// handler, the clipboard is the desktop's; the device reports its graphics renderer.
void DesktopApp::ConnectPlatform() {
  quitListener_ = engine::Application::AddQuitListener([this] { quit_ = true; });
  engine::Application::SetUrlOpener(
      [](const std::string& url) { engine::Application::OpenWithSystemHandler(url); });
  engine::Application::SetClipboardBackend(
      [] {
        // The text is copied before SDL's buffer is freed, and a null result becomes an empty
        // string.
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
      },
      [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
  engine::DeviceInfo device = engine::Application::device();
  // glGetString needs the current GL context, so this runs after the window is set up; a null
  // answer leaves the existing device name.
  if (const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
    device.graphicsDeviceName = renderer;
  engine::Application::SetDevice(device);
}

void DesktopApp::DisconnectPlatform() {
  engine::Application::RemoveQuitListener(quitListener_);
  engine::Application::SetUrlOpener({});
  engine::Application::SetClipboardBackend({}, {});
}

void DesktopApp::UpdateScreenSize() {
  // On a high-DPI display the drawable is larger in pixels than the window is in points, so the
  // engine gets the drawable size.
  SDL_GL_GetDrawableSize(platform_->window, &drawableWidth_, &drawableHeight_);
  float ddpi = 0;
  int display = SDL_GetWindowDisplayIndex(platform_->window);
  // An unknown display or resolution is reported as 0 dpi.
  if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 0;
  engine::Screen::Set(drawableWidth_, drawableHeight_, ddpi);
}

engine::Vector2 DesktopApp::WindowToScreen(int x, int y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(platform_->window, &w, &h);
  float sx = static_cast<float>(drawableWidth_) / std::max(w, 1),
        sy = static_cast<float>(drawableHeight_) / std::max(h, 1);
  // The half point aims at the middle of the window point, and y is flipped. With a 540x960 window
  // and a 1080x1920 drawable, point (0, 0) becomes pixel (1, 1919).
  return {(static_cast<float>(x) + 0.5f) * sx,
          static_cast<float>(drawableHeight_) - (static_cast<float>(y) + 0.5f) * sy};
}

std::pair<int, int> DesktopApp::ScreenToWindow(const engine::Vector2& screen) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(platform_->window, &w, &h);
  float sx = static_cast<float>(drawableWidth_) / std::max(w, 1),
        sy = static_cast<float>(drawableHeight_) / std::max(h, 1);
  // Rounding down undoes the half point added by WindowToScreen: with a scale of 2, pixel (1,
  // 1919) on a drawable 1920 high gives floor(0.5) and floor(1 / 2), which is point (0, 0) again.
  return {static_cast<int>(std::floor(screen.x / sx)),
          static_cast<int>(std::floor((static_cast<float>(drawableHeight_) - screen.y) / sy))};
}

void DesktopApp::SendMouse(uint32_t type, const engine::Vector2& screen) {
  auto [x, y] = ScreenToWindow(screen);
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  // PumpEvents empties the queue, so the event has been handled on return, together with whatever
  // was waiting ahead of it.
  SDL_PushEvent(&e);
  PumpEvents();
}

void DesktopApp::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Input sees every event first, including the focus loss on which it lets go of held pointers.
    input_->Handle(e);
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        // SDL sends this event for resizes by the user and by the program alike, so the screen
        // size follows both.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        // While an advertisement shows, the SDK owns the application's focus (as on a phone).
        if (!AdCard::Current().showing) {
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine::Application::PostFocus(true);
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::Application::PostFocus(false);
        }
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
        break;
      default:
        break;
    }
  }
}

void DesktopApp::RenderFrame() {
  if (glyphs_->full()) {  // an atlas with room; every text lays out again with it
    glyphs_ = glyphs_->WithRoom();
    glyphsInstalled_ = engine::GlyphMetrics::Install(glyphs_);
  }
  renderer_->RenderFrame();
  text_->EndFrame();
}

void DesktopApp::Present() {
  if (picturesShown_ > 0) OpenSoundOnce();
  RenderFrame();
  SDL_GL_SwapWindow(platform_->window);
  ++picturesShown_;
}

std::vector<uint8_t> DesktopApp::ReadFrame() {
  RenderFrame();
  return ReadResolvedFrame(*renderer_, multisamples_);
}

bool DesktopApp::SaveScreenshot(const std::string& path) {
  const std::vector<uint8_t> pixels = ReadFrame();
  bool ok = engine::WritePng(path, renderer_->width(), renderer_->height(), pixels);
  if (!ok) engine::Log::Error("screenshot: cannot write " + path);
  return ok;
}

void DesktopApp::ResizeWindow(int width, int height) {
  SDL_SetWindowSize(platform_->window, width, height);
  PumpEvents();
  UpdateScreenSize();
}

int DesktopApp::Run(const std::function<void()>& perFrame) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double owed = 0;  // game time not yet simulated
  while (!quit_ && !engine::Application::quitRequested()) {
    PumpEvents();
    // A quit found among the events ends the loop before another hook, step or picture.
    if (quit_) break;
    if (perFrame) perFrame();
    ApplyVSync();
    auto now = Clock::now();
    owed += std::chrono::duration<double>(now - last).count();
    last = now;
    int steps = 0;
    // Whole steps are taken out of the owed time and the rest is kept: with steps of 1/60 s, 0.04
    // s gives two ticks and carries about 0.0067 s into the next frame.
    while (owed >= options_.simulationStep && steps < options_.maxStepsPerFrame) {
      engine::Engine::Current().Tick(static_cast<float>(options_.simulationStep));
      owed -= options_.simulationStep;
      ++steps;
    }
    // With the default limit of 5, a pause of 0.2 s owes 12 steps: 5 run and the others are
    // forgotten, so the game slows down instead of falling further behind.
    if (steps == options_.maxStepsPerFrame) owed = 0;  // too slow to catch up: drop the backlog
    Present();
    ApplyVSync();  // a change made by this frame's game code counts from the next picture
    // With vertical sync off and no target rate, nothing here holds the loop back.
    if (appliedVSync_ > 0 || engine::Application::targetFrameRate() > 0) WaitForFrameRate(now);
  }
  return 0;
}

void DesktopApp::ApplyVSync() {
  int wanted = engine::Application::vSyncCount();
  if (wanted == appliedVSync_) return;
  // Intervals above 1 are not offered by every driver; every refresh is the next best.
  if (SDL_GL_SetSwapInterval(wanted) != 0 && wanted > 1) SDL_GL_SetSwapInterval(1);
  // The wanted value is recorded whatever the driver answered, so a refused interval is not tried
  // again on every frame.
  appliedVSync_ = wanted;
}

// A display that does not wait for its refresh (a virtual display, a driver that ignores the
// swap interval) would let the loop spin: keep to the game's target rate, else the display's.
void DesktopApp::WaitForFrameRate(std::chrono::steady_clock::time_point frameStart) {
  int rate = engine::Application::targetFrameRate();
  if (rate <= 0) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(platform_->window);
    // Without a usable refresh rate from the display, 60 is assumed, which also keeps the division
    // below away from zero.
    rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
               ? mode.refresh_rate
               : 60;
  }
  auto due = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(1.0 / rate));
  auto left = due - std::chrono::steady_clock::now();
  // The wait is cut down to whole milliseconds so that it does not ask for too much: at 60 per
  // second, a frame that took 10 ms has 6.67 ms left and sleeps 6.
  if (left > std::chrono::milliseconds(1))
    SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
}

int RunDesktop(const DesktopOptions& options, std::function<void()> perFrameScript) {
  try {
    DesktopApp app(options);
    // An exception from the loop destroys the app on its way to the handler, so the window is
    // closed before the error is logged.
    return app.Run(perFrameScript);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("desktop: ") + e.what());
    return 1;
  }
}

int RunDesktopScript(const DesktopOptions& options, driver::Driver& runner, std::istream& script) {
  std::unique_ptr<DesktopApp> app;
  try {
    app = std::make_unique<DesktopApp>(options);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("desktop: ") + e.what());
    return 1;
  }
  // The hooks capture the local app pointer by reference, so they may stay in the runner only
  // while this function runs.
  auto previous = std::exchange(runner.afterFrame, [&app] {
    app->PumpEvents();
    app->Present();
  });
  // The script's taps and drags reach the game as the window's mouse events.
  auto send = [&app](uint32_t type) {
    return [&app, type](const engine::Vector2& at) { app->SendMouse(type, at); };
  };
  auto previousPointer = std::exchange(
      runner.pointer, {send(SDL_MOUSEBUTTONDOWN), send(SDL_MOUSEMOTION), send(SDL_MOUSEBUTTONUP)});
  int status = runner.RunScript(script);
  // The runner gets its earlier hooks back while the app still exists; the window closes when app
  // goes out of scope.
  runner.afterFrame = std::move(previous);
  runner.pointer = std::move(previousPointer);
  return status;
}

}  // namespace desktop
