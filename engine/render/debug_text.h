#pragma once
// Immediate-mode drawing for debug overlays (the frame-rate counter): each frame, code draws
// labels and pictures into screen rectangles, and the front end draws what this frame
// recorded over the scene. Headless runs only record, so tests can read what was drawn.
//
// Rectangles are in screen pixels with the origin at the top left and y growing downwards
// (the usual convention of immediate-mode GUIs). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/text_anchor.h"
#include "engine/math/types.h"

namespace engine {

class Sprite;

struct DebugTextStyle {
  std::string font;  // a font resource; "" for the front end's default
  int fontSize = 12;
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
};

struct DebugRect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const DebugRect&, const DebugRect&) = default;
};

struct DebugDraw {
  DebugRect rect;
  std::string text;                // a label, or "" for a picture
  DebugTextStyle style;            // labels
  std::shared_ptr<Sprite> sprite;  // pictures
};

class DebugText {
 public:
  static void Label(const DebugRect& rect, const std::string& text, const DebugTextStyle& style);
  static void Picture(const DebugRect& rect, std::shared_ptr<Sprite> sprite);

  // What the running frame has drawn so far (the front end reads it when it renders).
  // Draws of an earlier frame are gone: the list starts empty in each frame.
  static const std::vector<DebugDraw>& Draws();
  static void Clear();

 private:
  static void Add(DebugDraw draw);
};

}  // namespace engine
