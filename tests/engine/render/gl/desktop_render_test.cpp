// Renders real frames in a window; needs a display (under CI: Xvfb with Mesa's llvmpipe).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "app/desktop/desktop_app.h"
#include "app/desktop/test_scene.h"
#include "app/driver/driver.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_text.h"
#include "engine/render/gl/desktop_window_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sdl/font_set.h"

using namespace engine;

namespace {

// One frame read back from the renderer: four bytes a pixel, rows stored from the top down.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // A pixel by screen point (origin bottom left, as the engine counts).
  Color At(int x, int y) const {
    // Flips the row, since y counts from the bottom. In a picture 4 wide and 3 high, At(1, 0)
    // reads row 2, at byte (2 * 4 + 1) * 4 = 36. There is no range check: x and y must lie inside
    // the picture.
    const uint8_t* p = &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
  }
};

// The default allows each channel to be three steps of 255 off, which absorbs rounding. Alpha is
// not compared, and At reports it as 1 anyway.
bool Near(const Color& a, const Color& b, float tolerance = 3 / 255.0f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

class DesktopRenderTest : public DesktopWindowTest {
 protected:
  // Leaves a PNG in the build folder to look at, but the checks use the renderer's pixels, not the
  // file. Several tests change an overlay, a texture or a setting and call this without a tick, so
  // they count on SaveScreenshot drawing the frame anew before ReadPixels.
  Pixels Grab(const std::string& name) {
    auto path = std::filesystem::path(LUNCHBOX_BINARY_DIR) / (name + ".png");
    EXPECT_TRUE(app_->SaveScreenshot(path.string()));
    EXPECT_TRUE(std::filesystem::exists(path));
    return {app_->renderer().width(), app_->renderer().height(), app_->renderer().ReadPixels()};
  }
};

TEST_F(DesktopRenderTest, TestSceneShowsTheLitBoxTheSkyAndAnOverlayInPlace) {
  EXPECT_EQ(Screen::width(), app_->drawableWidth());
  auto scene = desktop::BuildTestScene();
  desktop::AddLanguageOverlay(*app_);
  const Color marker(0.2f, 0.8f, 0.4f, 1);
  // Covers x 20 to 60 and y 20 to 50. The checks below take its centre, (40, 35), and a point ten
  // pixels past its right edge, (70, 35).
  app_->renderer().AddOverlay([&](GLRenderBackend& r) { r.DrawScreenRect({20, 20, 40, 30}, marker); });
  for (int i = 0; i < 30; ++i) engine_->Tick(1 / 60.0f);  // the particles get going
  Pixels px = Grab("desktop_test_scene");
  ASSERT_GT(px.width, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the frame drew without GL errors";

  std::set<uint32_t> colours;
  // Looks at every seventh pixel, 28 bytes apart, and packs its red, green and blue into one
  // number so that the set counts distinct colours.
  for (size_t i = 0; i < px.rgba.size(); i += 4 * 7)
    colours.insert(px.rgba[i] << 16 | px.rgba[i + 1] << 8 | px.rgba[i + 2]);
  EXPECT_GT(colours.size(), 100u) << "the frame is not blank";

  // The overlay rectangle is exactly where it was drawn, in its colour; next to it, not.
  EXPECT_TRUE(Near(px.At(40, 35), marker));
  EXPECT_FALSE(Near(px.At(70, 35), marker));

  // The box's centre shows the box's orange, lit: brighter than its ambient share alone.
  Vector3 centre = Camera::main()->WorldToScreenPoint(scene.box->transform().position());
  Color box = px.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
  EXPECT_GT(box.r, box.g + 0.2f);
  EXPECT_GT(box.r, box.b + 0.3f);
  // The bound is 0.405 + 0.05 = 0.455, so a red byte of 117 passes and 116 does not.
  EXPECT_GT(box.r, 0.9f * 0.45f + 0.05f);

  // The sky above the scene, right of the text, is the camera's background.
  Color sky = px.At(px.width - 3, px.height / 2 + px.height / 8);
  EXPECT_TRUE(Near(sky, Camera::main()->backgroundColor)) << sky.r << " " << sky.g << " " << sky.b;
}

// The vignette darkens what the cameras draw towards the corners and leaves the middle and the
// screens over it alone; a fully transparent screen image changes no pixel.
TEST_F(DesktopRenderTest, TheVignetteDarkensTheSceneCornersButNoScreenOverIt) {
  desktop::BuildTestScene();
  const Color marker(0.2f, 0.8f, 0.4f, 1);
  bool invisibleCover = false;
  // The overlay is registered once and reads invisibleCover by reference, so setting the flag
  // later changes what the next frame draws.
  app_->renderer().AddOverlay([&](GLRenderBackend& r) {
    r.DrawScreenRect({0, 0, 12, 12}, marker);
    if (invisibleCover)
      r.DrawScreenRect({0, 0, static_cast<float>(r.width()), static_cast<float>(r.height())}, {1, 0, 0, 0});
  });
  // The engine is ticked here and not between the three grabs, so the frames show the same moment
  // and differ by the vignette or the cover alone.
  engine_->Tick(1 / 60.0f);
  auto frame = [&](float vignette) {
    app_->renderer().vignetteStrength = vignette;
    return Grab("desktop_vignette");
  };
  // Declarators are initialised from left to right, so the plain frame comes first. All three
  // grabs write the same PNG, and the last one stays on disk.
  const Pixels plain = frame(0), darkened = frame(0.8f);
  invisibleCover = true;
  const Pixels covered = frame(0.8f);
  const int w = plain.width, h = plain.height;
  auto brightness = [](const Color& c) { return c.r + c.g + c.b; };
  // The marker fills only the 12 by 12 pixels in the corner, so (20, 20) shows the scene and not
  // the marker.
  for (auto [x, y] : {std::pair{w - 3, 20}, std::pair{20, 20}}) {  // the table near the bottom corners
    SCOPED_TRACE(testing::Message() << x << ", " << y);
    EXPECT_LT(brightness(darkened.At(x, y)), brightness(plain.At(x, y)) - 0.1f);
  }
  EXPECT_TRUE(Near(darkened.At(w / 2, h / 2), plain.At(w / 2, h / 2))) << "the middle stays clear";
  EXPECT_TRUE(Near(darkened.At(5, 5), marker)) << "a screen over the corner is not darkened";
  // Compares the whole buffers byte for byte, alpha included, with no tolerance.
  EXPECT_EQ(covered.rgba, darkened.rgba);
}

// A texture that repeats tiles as often as its material scales it; one that does not stretches
// its edge pixels over the rest (a table's planks would show as one plain colour).
TEST_F(DesktopRenderTest, ARepeatingTextureTilesAsItsMaterialScalesIt) {
  auto* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  // Five units above the plane and turned to look straight down, so the texture's bands cross the
  // picture as upright stripes or level rows without perspective slant.
  eye->transform().SetPosition({0, 5, 0});
  eye->transform().SetEulerAngles({90, 0, 0});
  eye->AddComponent<Camera>()->fieldOfView = 60;
  auto texture = std::make_shared<Texture>();
  texture->width = 2;
  texture->height = 1;
  texture->mipmaps = false;
  texture->rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red, then blue
  auto material = std::make_shared<Material>();
  material->unlit = true;
  material->texture = texture;
  // Four tiles of two pixels make eight bands with seven borders between them. Without repeat, the
  // texture fills only a quarter of the plane and its edge pixel the rest, which leaves one
  // border.
  material->textureScale = {4, 1};
  auto* plane = GameObject::Create("Plane");
  plane->AddComponent<MeshFilter>()->mesh = Mesh::Plane(2, 2, 1);
  plane->AddComponent<MeshRenderer>()->materials = {material};
  // Red and blue take turns along a row across the plane's middle.
  auto turns = [&](bool repeat) {
    texture->repeat = repeat;
    // Marks the texture as changed, so that the next frame uploads it again and the new repeat
    // setting takes effect.
    ++texture->revision;
    engine_->Tick(1 / 60.0f);
    Pixels px = Grab("desktop_repeat");
    const Vector3 left = Camera::main()->WorldToScreenPoint({-0.95f, 0, 0});
    const Vector3 right = Camera::main()->WorldToScreenPoint({0.95f, 0, 0});
    int changes = 0;
    bool wasRed = false;
    // Takes the smaller x first, so the walk does not depend on which end of the plane is on the
    // left of the screen.
    for (int x = static_cast<int>(std::min(left.x, right.x));
         x <= static_cast<int>(std::max(left.x, right.x)); ++x) {
      const Color c = px.At(x, static_cast<int>(left.y));
      // The first pixel has no neighbour before it, so wasRed means nothing yet and no change is
      // counted there.
      if (x > static_cast<int>(std::min(left.x, right.x)) && (c.r > c.b) != wasRed) ++changes;
      wasRed = c.r > c.b;
    }
    return changes;
  };
  EXPECT_GE(turns(true), 6) << "four tiles of red and blue";
  EXPECT_LE(turns(false), 1) << "one stretch of red, one of blue";
}

TEST_F(DesktopRenderTest, DriverScreenshotCommandWritesThePicture) {
  desktop::BuildTestScene();
  std::ostringstream out;
  driver::Driver d(out);
  auto path = std::filesystem::path(LUNCHBOX_BINARY_DIR) / "desktop_driver_shot.png";
  // A picture left by an earlier run would otherwise satisfy the size check below.
  std::filesystem::remove(path);
  std::istringstream script("frames 2\nscreenshot " + path.string() + "\n");
  EXPECT_EQ(d.RunScript(script), 0) << out.str();
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  // A screenshot command without a path must make the script fail with 1.
  std::istringstream bad("screenshot\n");
  EXPECT_EQ(d.RunScript(bad), 1);
}

TEST_F(DesktopRenderTest, ChangedRowsOfATextureReachTheScreen) {
  auto texture = std::make_shared<Texture>();
  texture->width = texture->height = 4;
  texture->mipmaps = false;
  for (int i = 0; i < 16; ++i) texture->rgba.insert(texture->rgba.end(), {255, 0, 0, 255});
  app_->renderer().AddOverlay([&](GLRenderBackend& r) {
    // The four rows of the image are each 50 pixels high on screen. Point y = 280 falls in row 0
    // (250 to 300) and y = 120 in row 3 (100 to 150).
    r.DrawScreenRect({100, 100, 200, 200}, Color::White(), texture);
  });
  Pixels first = Grab("desktop_texture_rows_1");
  EXPECT_TRUE(Near(first.At(200, 280), Color(1, 0, 0, 1)));
  EXPECT_TRUE(Near(first.At(200, 120), Color(1, 0, 0, 1)));
  // Pixels 8 to 15 are rows 2 and 3 of an image four pixels wide. They are changed in place, so
  // the renderer learns of it only through the call below.
  for (int i = 8; i < 16; ++i)
    std::copy_n(std::array<uint8_t, 4>{0, 0, 255, 255}.data(), 4, &texture->rgba[i * 4]);
  texture->MarkRowsChanged(2, 4);  // the lower half of the image (rows count from the top)
  Pixels second = Grab("desktop_texture_rows_2");
  EXPECT_TRUE(Near(second.At(200, 280), Color(1, 0, 0, 1))) << "the top half is unchanged";
  EXPECT_TRUE(Near(second.At(200, 120), Color(0, 0, 1, 1))) << "the bottom half took the new rows";
}

// An image file's pixels leave the CPU once uploaded, and come back from the file when the
// texture must be uploaded again.
TEST_F(DesktopRenderTest, AnImageFilesPixelsAreLetGoOnceUploaded) {
  // Drops what earlier tests loaded, so the sprite's texture starts out fresh and not already
  // uploaded.
  Resources::Clear();
  auto sprite = Resources::Load<Sprite>("Image/UI/btn_green");
  ASSERT_TRUE(sprite);
  std::shared_ptr<Texture> texture = sprite->texture;
  app_->renderer().AddOverlay([&](GLRenderBackend& r) {
    r.DrawScreenRect({100, 100, 200, 200}, Color::White(), texture);
  });
  Pixels first = Grab("desktop_released_pixels_1");
  EXPECT_TRUE(texture->rgba.empty()) << "the decoded copy went after the upload";
  const Color middle = first.At(200, 200);
  EXPECT_GT(middle.g, middle.r + 0.2f) << "the green button is drawn";
  ++texture->revision;  // uploaded again: the file gives the pixels once more
  Pixels second = Grab("desktop_released_pixels_2");
  EXPECT_TRUE(Near(second.At(200, 200), middle));
  EXPECT_TRUE(texture->rgba.empty());
  // Brings the pixels back without an upload, for code that wants to read them on the CPU.
  texture->Decode();
  EXPECT_EQ(texture->rgba.size(), static_cast<size_t>(texture->width) * texture->height * 4)
      << "whoever reads them gets them";
  Resources::Clear();
}

TEST_F(DesktopRenderTest, PlatformRequestsReachTheDesktop) {
  // Mixes Chinese with ASCII, so the round trip covers characters of several UTF-8 bytes as well.
  Application::SetClipboard("饭盒 lunch");
  EXPECT_EQ(Application::clipboard(), "饭盒 lunch");
  EXPECT_FALSE(Application::device().graphicsDeviceName.empty());
  // Quitting ends the frame loop after the frame that asked.
  int frames = 0;
  int status = app_->Run([&] {
    if (++frames == 3) Application::Quit();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(frames, 3);
  // The quit request lives in Application, outside the fixture, so it is cleared before another
  // test runs a loop.
  Application::Reset();
}

TEST_F(DesktopRenderTest, TheWindowFollowsTheEnginesVerticalSyncSetting) {
  EXPECT_EQ(Application::vSyncCount(), 0);  // the window's option set it at start
  EXPECT_EQ(app_->appliedVSyncCount(), 0);
  std::vector<int> seen;
  app_->Run([&] {
    // Recorded before any change in the same callback, so a new setting shows one frame later:
    // asked for at the second entry, the 1 appears as the third; the 0 asked for at the fourth
    // appears as the fifth.
    seen.push_back(app_->appliedVSyncCount());
    if (seen.size() == 2) Application::SetVSyncCount(1);  // as game code would, mid-run
    if (seen.size() == 4) Application::SetVSyncCount(0);
    if (seen.size() == 6) Application::Quit();
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 0, 0}));
  Application::Reset();
}

// Uses no window fixture, because RunDesktopScript opens and closes a window itself. That is why
// the test looks for a display and creates its Engine on its own.
TEST(DesktopScriptTest, AScriptRunsInItsOwnWindowAndTakesAScreenshot) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  Engine engine;
  desktop::BuildTestScene();
  std::ostringstream out;
  driver::Driver runner(out);
  auto path = std::filesystem::path(LUNCHBOX_BINARY_DIR) / "desktop_script_shot.png";
  std::filesystem::remove(path);
  std::istringstream script("wait 0.1\nscreenshot " + path.string() + "\n");
  desktop::DesktopOptions options;
  options.vsync = false;
  options.sound = false;
  EXPECT_EQ(desktop::RunDesktopScript(options, runner, script), 0) << out.str();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(desktop::DesktopApp::Current(), nullptr) << "the window closed with the script";
  Screen::Set(1080, 1920, 0);
}

TEST_F(DesktopRenderTest, DebugLabelsAndPicturesDrawFromTheTopLeft) {
  GameObject::Create("cam")->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0.3f, 1);
  auto white = std::make_shared<Texture>();
  white->width = white->height = 1;
  white->rgba = {255, 255, 255, 255};
  engine_->Tick(1 / 60.0f);  // draws belong to the frame they were made in
  DebugTextStyle style;
  style.fontSize = 30;
  style.color = Color(1, 0, 0, 1);
  // Debug rectangles count y from the top, At from the bottom. The picture spans 20 to 60 below
  // the top, so height - 40 hits its middle and height - 70 the background under it. A tick before
  // the screenshot would put these draws in a past frame.
  DebugText::Label({10, 10, 300, 40}, "FPS 60", style);
  DebugText::Picture({400, 20, 40, 40}, Sprite::FromTexture(white, "white"));
  ASSERT_TRUE(
      app_->SaveScreenshot((std::filesystem::path(LUNCHBOX_BINARY_DIR) / "desktop_debug.png").string()));
  Pixels px{app_->renderer().width(), app_->renderer().height(), app_->renderer().ReadPixels()};
  int red = 0;
  // Searches the label's band, 10 to 50 pixels below the top. The wider tolerance also takes in
  // glyph edges that are nearly full red.
  for (int y = px.height - 50; y < px.height - 10; ++y)
    for (int x = 10; x < 200; ++x) red += Near(px.At(x, y), Color(1, 0, 0, 1), 0.1f);
  EXPECT_GT(red, 50) << "the label near the top left";
  EXPECT_TRUE(Near(px.At(420, px.height - 40), Color(1, 1, 1, 1))) << "the picture 20 pixels below the top";
  EXPECT_TRUE(Near(px.At(420, px.height - 70), Color(0, 0, 0.3f, 1)));
}

TEST_F(DesktopRenderTest, AResizedWindowResizesTheScreen) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 800);
  // The new size arrives as a window event, perhaps not at once, so events are pumped up to 20
  // times, 10 ms apart, until the width has changed.
  for (int i = 0; i < 20 && Screen::width() != 600; ++i) {
    SDL_Delay(10);
    app_->PumpEvents();
  }
  EXPECT_EQ(Screen::width(), 600);
  EXPECT_EQ(Screen::height(), 800);
  desktop::BuildTestScene();
  Pixels px = Grab("desktop_resized");
  EXPECT_EQ(px.width, 600);
  EXPECT_EQ(px.height, 800);
}

TEST_F(DesktopRenderTest, GlyphAtlasTextInkLandsOnEveryLine) {
  desktop::BuildTestScene();
  desktop::AddLanguageGlyphOverlay(*app_, 1.0f);
  engine_->Tick(1 / 60.0f);
  Pixels px = Grab("desktop_glyphs");
  // Each of the twelve lines has dark ink pixels in its band.
  const int size = std::max(12, px.height / 40);
  // A picture 800 pixels high gives size 20, and 12 is the least. The bands match the drawn lines
  // only while the overlay picks the same size and line height.
  const float lineHeight = app_->fonts().LineHeight(size);
  for (int line = 0; line < 12; ++line) {
    int top = px.height - static_cast<int>(line * lineHeight), bottom = top - static_cast<int>(lineHeight);
    int ink = 0;
    // Stops at the bottom edge, because At must not get a negative y. A line wholly below the
    // picture finds no ink and fails.
    for (int y = std::max(bottom, 0); y < top; ++y)
      for (int x = 0; x < px.width / 2; ++x) {
        Color c = px.At(x, y);
        // Adds one for each dark pixel. Blue is not looked at, so dark blue text counts as ink
        // too.
        ink += c.r < 0.3f && c.g < 0.3f;
      }
    EXPECT_GT(ink, 20) << "line " << line;
  }
}

// Needs no window: fonts are looked up, measured and rendered to an image on the CPU.
TEST(FontSetTest, EveryCharacterOfTheTwelveLanguagesHasAFont) {
  FontSet fonts;
  ASSERT_TRUE(fonts.ok());
  for (const auto& line : desktop::LanguageSampleLines()) {
    for (char32_t c : FontSet::Decode(line))
      EXPECT_GE(fonts.FontFor(c), 0) << line << " U+" << std::hex << static_cast<uint32_t>(c);
    Vector2 size = fonts.MeasureLine(line, 24);
    EXPECT_GT(size.x, 24) << line;
    auto image = fonts.RenderLine(line, 24);
    // The measured and the rendered width may differ by up to two pixels, which leaves room for
    // rounding to whole pixels.
    EXPECT_NEAR(image->width, size.x, 2) << line;
    EXPECT_GE(image->height, 24) << line;
  }
}

TEST(FontSetTest, Utf8RoundTripAndInvalidBytes) {
  // One character each of 1, 2, 3, 3 and 4 bytes: 13 bytes that decode to five code points.
  std::string s = "aé中ก😀";
  EXPECT_EQ(FontSet::Encode(FontSet::Decode(s)), s);
  EXPECT_EQ(FontSet::Decode(s).size(), 5u);
  // The byte 0xFF never occurs in UTF-8. It becomes one U+FFFD and decoding goes on with the next
  // byte. The literal is split because \xffb would be read as a single hex escape.
  EXPECT_EQ(FontSet::Decode("a\xff"
                            "b"),
            (std::vector<char32_t>{U'a', 0xFFFD, U'b'}));
}

}  // namespace
