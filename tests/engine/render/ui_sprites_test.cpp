#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/resources.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/sprite.h"

using namespace engine;

namespace {

// The committed placeholder sprites all load, and their slicing borders fit inside them.
TEST(UISpritesTest, EveryGeneratedSpriteLoadsWithABorderThatFits) {
  // Resources is shared by the whole process, so it is emptied before and after.
  Resources::Clear();
  int count = 0;
  for (auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Image" / "UI")) {
    if (entry.path().extension() != ".png") continue;
    std::string path = "Image/UI/" + entry.path().stem().string();
    auto sprite = Resources::Load<Sprite>(path);
    ASSERT_TRUE(sprite) << path;
    EXPECT_GT(sprite->width(), 0) << path;
    // x and z are taken from the width, y and w from the height.
    EXPECT_LE(sprite->border.x + sprite->border.z, sprite->width()) << path;
    EXPECT_LE(sprite->border.y + sprite->border.w, sprite->height()) << path;
    ++count;
  }
  // Keeps an almost empty folder from passing unnoticed.
  EXPECT_GT(count, 20);
  auto panel = Resources::Load<Sprite>("Image/UI/panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->border, Vector4(40, 40, 40, 40));
  Resources::Clear();
}

// A sprite is read for its size at load; its pixels come when first asked for, the same as
// decoding the file at once would give. A file that broke since the load leaves no pixels.
TEST(UISpritesTest, PixelsAreDecodedWhenFirstAskedFor) {
  Resources::Clear();
  auto sprite = Resources::Load<Sprite>("Image/UI/panel");
  ASSERT_TRUE(sprite);
  Texture& texture = *sprite->texture;
  EXPECT_TRUE(texture.rgba.empty());
  texture.Decode();
  auto file = Resources::Root() / "Image" / "UI" / "panel.png";
  std::ifstream in(file, std::ios::binary);
  auto direct =
      Sprite::FromPngBytes({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, "panel");
  ASSERT_TRUE(direct);
  EXPECT_EQ(texture.width, direct->texture->width);
  EXPECT_EQ(texture.height, direct->texture->height);
  EXPECT_EQ(texture.rgba, direct->texture->rgba);

  // Let go, they come back the same from the file; pixels of no file, or changed since they
  // were read, stay.
  EXPECT_TRUE(texture.ReleasePixels());
  EXPECT_TRUE(texture.rgba.empty());
  EXPECT_FALSE(texture.ReleasePixels()) << "nothing left to let go";
  texture.Decode();
  EXPECT_EQ(texture.rgba, direct->texture->rgba);
  EXPECT_FALSE(direct->texture->ReleasePixels());
  EXPECT_FALSE(direct->texture->rgba.empty());
  texture.rgba[3] = 0;
  texture.MarkRowsChanged(0, 1);
  EXPECT_FALSE(texture.ReleasePixels());
  EXPECT_EQ(texture.rgba[3], 0);

  const TempFolder temp;
  const std::filesystem::path dir = temp.path();
  std::filesystem::create_directories(dir / "Image");
  std::filesystem::copy_file(file, dir / "Image" / "p.png",
                             std::filesystem::copy_options::overwrite_existing);
  auto oldRoot = Resources::Root();
  Resources::SetRoot(dir);
  Resources::Clear();
  auto broken = Resources::Load<Sprite>("Image/p");
  std::filesystem::resize_file(dir / "Image" / "p.png", 40);
  ASSERT_TRUE(broken);
  broken->texture->Decode();
  EXPECT_TRUE(broken->texture->rgba.empty());
  // Nor does a file that is gone by then.
  std::filesystem::copy_file(file, dir / "Image" / "gone.png");
  auto gone = Resources::Load<Sprite>("Image/gone");
  ASSERT_TRUE(gone);
  std::filesystem::remove(dir / "Image" / "gone.png");
  gone->texture->Decode();
  EXPECT_TRUE(gone->texture->rgba.empty());
  Resources::SetRoot(oldRoot);
  Resources::Clear();
}

}  // namespace
