/*
 * Decodes PNG images into RGBA textures, wraps them in sprites and tracks which texture rows
 * changed. Loaders for sprites and textures are registered during static initialisation; the
 * sprite loader finds the file, decodes it and then reads an optional border file, and the texture
 * loader goes through the sprite loader.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace engine {

void Texture::MarkRowsChanged(int begin, int end) {
  // An empty range is replaced, not merged, or its 0 would stretch the result to the top row.
  // Otherwise the two are joined: 10 to 20 and 40 to 50 become 10 to 50.
  if (dirtyBegin == dirtyEnd) {
    dirtyBegin = begin;
    dirtyEnd = end;
  } else {
    dirtyBegin = std::min(dirtyBegin, begin);
    dirtyEnd = std::max(dirtyEnd, end);
  }
  ++revision;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  // The size is read before the texture pointer is moved away.
  s->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  s->texture = std::move(texture);
  return s;
}

std::shared_ptr<Sprite> Sprite::FromPngBytes(const std::vector<uint8_t>& bytes, const std::string& name) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, STBI_rgb_alpha);
  if (!pixels) return nullptr;
  auto tex = std::make_shared<Texture>();
  tex->width = w;
  tex->height = h;
  tex->name = name;
  tex->rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return FromTexture(std::move(tex), name);
}

namespace {

// Optional slicing border beside the image: "<name>.border" holding "left bottom right top".
void ReadBorder(const std::filesystem::path& png, Sprite& sprite) {
  std::ifstream in(png.string() + ".border");
  float l, b, r, t;
  // The border is set only if all four numbers parse; otherwise it stays zero.
  if (in >> l >> b >> r >> t) sprite.border = {l, b, r, t};
}

const bool registered = [] {
  Resources::RegisterLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
    auto file = Resources::FindFile(path, {".png"});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // "Image/UI/panel" gives "panel"; without a slash, npos + 1 wraps to 0 and the whole path is
    // kept.
    auto name = path.substr(path.find_last_of('/') + 1);
    auto sprite = Sprite::FromPngBytes(bytes, name);
    if (!sprite) {
      Log::Error(file->string() + ": not a PNG image");
      return nullptr;
    }
    ReadBorder(*file, *sprite);
    return sprite;
  });
  // A texture by itself (a material's image) is the pixels of the sprite of the same path.
  Resources::RegisterLoader<Texture>([](const std::string& path) -> std::shared_ptr<Texture> {
    auto sprite = Resources::Load<Sprite>(path);
    return sprite ? sprite->texture : nullptr;
  });
  return true;
}();

}  // namespace
}  // namespace engine
