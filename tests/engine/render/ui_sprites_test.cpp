/*
 * Walks the folder of interface images on disk, loads each PNG as a sprite through Resources and
 * checks its size and slicing border.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/resources.h"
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

}  // namespace
