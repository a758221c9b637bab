#include "engine/render/sprite.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace engine {

void Texture::MarkRowsChanged(int begin, int end) {
  remakePixels = nullptr;  // the pixels are the program's own now, not the file's
  if (dirtyBegin == dirtyEnd) {
    dirtyBegin = begin;
    dirtyEnd = end;
  } else {
    dirtyBegin = std::min(dirtyBegin, begin);
    dirtyEnd = std::max(dirtyEnd, end);
  }
  ++revision;
}

void Texture::Decode() {
  if (!pendingPixels) return;
  auto make = std::move(pendingPixels);
  pendingPixels = nullptr;
  make(*this);
}

bool Texture::ReleasePixels() {
  if (!remakePixels || pendingPixels || rgba.empty()) return false;
  std::vector<uint8_t>().swap(rgba);
  pendingPixels = remakePixels;
  return true;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  // The size is read before the texture pointer is moved away.
  s->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  s->texture = std::move(texture);
  return s;
}

namespace {

// The RGBA pixels (top row first) of PNG `bytes`, with their size; false when they are not an
// image.
bool DecodePng(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint8_t>& rgba) {
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                          &channels, STBI_rgb_alpha);
  if (!pixels) return false;
  rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromPngBytes(const std::vector<uint8_t>& bytes, const std::string& name) {
  auto tex = std::make_shared<Texture>();
  if (!DecodePng(bytes, tex->width, tex->height, tex->rgba)) return nullptr;
  tex->name = name;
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

// The image's pixels from its file, when first needed; a file that changed or broke since it
// was loaded leaves the texture without pixels (drawn plain white) and says why.
void DecodeFile(const std::filesystem::path& file, Texture& texture) {
  Files::Bytes bytes;
  try {
    bytes = Files::ReadAllBytes(file.string());
  } catch (const FileError&) {
    // unreadable now: reported below as an image that does not decode
  }
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (DecodePng(bytes, w, h, rgba) && w == texture.width && h == texture.height)
    texture.rgba = std::move(rgba);
  else
    Log::Error(file.string() + ": cannot decode the image");
}

// The size of the PNG `file` from its header; false when it is not a PNG image.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[64];
  in.read(reinterpret_cast<char*>(head), sizeof head);
  int channels = 0;
  return stbi_info_from_memory(head, static_cast<int>(in.gcount()), &width, &height, &channels) &&
         width > 0 && height > 0;
}

const bool registered = [] {
  Resources::RegisterLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
    auto file = Resources::FindFile(path, {".png"});
    if (!file) return nullptr;
    auto name = path.substr(path.find_last_of('/') + 1);
    auto texture = std::make_shared<Texture>();
    if (!ReadPngSize(*file, texture->width, texture->height)) {
      Log::Error(file->string() + ": not a PNG image");
      return nullptr;
    }
    texture->name = name;
    texture->pendingPixels = [file = *file](Texture& t) { DecodeFile(file, t); };
    texture->remakePixels = texture->pendingPixels;
    auto sprite = Sprite::FromTexture(std::move(texture), name);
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
