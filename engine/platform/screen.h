#pragma once
// The screen (window) size in pixels and its dpi. Headless runs use the reference portrait
// resolution 1080 x 1920; the desktop front end sets the window's size.
namespace engine {

struct Screen {
  static int width();
  static int height();
  static float dpi();  // 0 or less when unknown
  static void Set(int width, int height, float dpi);
};

}  // namespace engine
