#pragma once
// A sprite: an RGBA image (or a region of one) with a slicing border, loaded from a PNG
// under the asset folder: Resources::Load<Sprite>("Image/UI/panel") reads Image/UI/panel.png
// (its size at once, its pixels when first drawn).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * channels, top row first; see Decode()
  // 4: red, green, blue, alpha. 1: a coverage mask, drawn white with that alpha (glyphs), in a
  // quarter of the memory; such an image has no mipmaps.
  int channels = 4;
  std::string name;
  uint64_t revision = 0;  // bumped when pixels change, so a renderer re-uploads
  // Rows (top first, [dirtyBegin, dirtyEnd)) changed since a renderer last took them; an
  // empty range means all of them. Set by code that changes a few pixels of a big image.
  int dirtyBegin = 0;
  int dirtyEnd = 0;
  bool mipmaps = true;  // smooth when drawn smaller; off for images that change often
  // Tiles when a material scales it up (a table's wood); otherwise its edge pixels stretch on.
  bool repeat = false;
  // Pixels made when first needed: an image file is read for its size at load and decoded
  // when something first draws or samples it (a run without a window never does), and a
  // generated image is made then too. Decode() runs it once.
  std::function<void(Texture&)> pendingPixels;
  // How the pixels are made again from where they came (an image file), if they can be: a
  // renderer that has uploaded them lets them go, and Decode() makes them anew for whoever
  // reads them later.
  std::function<void(Texture&)> remakePixels;

  void MarkRowsChanged(int begin, int end);
  // Fills `rgba` if its pixels are still pending; whoever reads the pixels of a texture it did
  // not fill itself calls this first.
  void Decode();
  // Lets the pixels go when they can be made again (they become pending); true when it did.
  bool ReleasePixels();
};

class Sprite {
 public:
  std::string name;
  std::shared_ptr<Texture> texture;
  // Region of the texture in pixels (x, y from the bottom left, width, height).
  Vector4 rect{0, 0, 0, 0};
  // Slicing border in pixels: left, bottom, right, top.
  Vector4 border{0, 0, 0, 0};
  float pixelsPerUnit = 100;

  float width() const { return rect.z; }
  float height() const { return rect.w; }

  // A sprite over a whole texture.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, const std::string& name);
  // Decodes PNG bytes at once; nullptr when they are not an image.
  static std::shared_ptr<Sprite> FromPngBytes(const std::vector<uint8_t>& bytes, const std::string& name);
};

}  // namespace engine
