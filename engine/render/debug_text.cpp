/*
 * Collects debug labels and pictures in one static list stamped with a frame number. Recording and
 * reading both pass through ThisFrame, so whichever comes first in a new frame drops the old
 * draws. Draws returns a reference to the live list, which later calls change.
 */
#include "engine/render/debug_text.h"

#include "engine/core/engine.h"

namespace engine {
namespace {

struct Recording {
  long frame = -1;
  std::vector<DebugDraw> draws;
};

Recording& State() {
  static Recording recording;
  return recording;
}

long CurrentFrame() {
  // Without an engine the frame stays 0, so draws pile up until Clear.
  return Engine::Exists() ? Time::frameCount() : 0;
}

// Forgets the draws of an earlier frame.
Recording& ThisFrame() {
  Recording& r = State();
  long frame = CurrentFrame();
  if (r.frame != frame) {
    r.draws.clear();
    r.frame = frame;
  }
  return r;
}

}  // namespace

void DebugText::Add(DebugDraw draw) {
  ThisFrame().draws.push_back(std::move(draw));
}

void DebugText::Label(const DebugRect& rect, const std::string& text, const DebugTextStyle& style) {
  Add({rect, text, style, nullptr});
}

void DebugText::Picture(const DebugRect& rect, std::shared_ptr<Sprite> sprite) {
  Add({rect, "", DebugTextStyle{}, std::move(sprite)});
}

const std::vector<DebugDraw>& DebugText::Draws() {
  return ThisFrame().draws;
}

void DebugText::Clear() {
  State().draws.clear();
  State().frame = -1;
}

}  // namespace engine
