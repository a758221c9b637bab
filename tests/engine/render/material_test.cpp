/*
 * Tests how materials load from JSON files and how a renderer gets a private copy of one. The
 * fixture points the resource root at a temporary folder and clears the cache; tests write files
 * there and load them by a path without the extension. Loaded materials are cached per path, so a
 * rewritten file is read only after the cache is cleared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace {

// Materials read from a temporary asset folder, restored afterwards.
class MaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot_ = Resources::Root();
    // The test's name in the folder name keeps the files of different tests apart.
    root_ = std::filesystem::temp_directory_path() /
            ("material_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "Materials");
    Resources::SetRoot(root_);
    Resources::Clear();
  }
  void TearDown() override {
    // Clearing the cache keeps materials loaded from the temporary folder from being served to
    // later tests under the same path.
    Resources::Clear();
    Resources::SetRoot(oldRoot_);
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before a test loads it.
    std::ofstream(root_ / "Materials" / (name + ".json")) << text;
  }
  std::filesystem::path root_, oldRoot_;
};

TEST_F(MaterialTest, LoadsColourTextureAndFlags) {
  auto texture = std::make_shared<Texture>();
  texture->width = texture->height = 1;
  texture->rgba = {255, 255, 255, 255};
  Resources::Register<Texture>("Image/Wood", texture);
  Write("LB1", R"({"color": [1, 0.5, 0.25], "texture": "Image/Wood", "emissionColor": "#102030",
                   "transparent": true, "textureScale": [2, 2]})");
  auto m = Resources::Load<Material>("Materials/LB1");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->name, "LB1");
  EXPECT_EQ(m->color, Color(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(m->texture, texture);
  // The hex colour splits into the bytes 0x10, 0x20 and 0x30, so green is 32 / 255, about 0.125.
  EXPECT_NEAR(m->emissionColor.g, 0x20 / 255.0f, 1e-6f);
  EXPECT_TRUE(m->transparent);
  EXPECT_FALSE(m->unlit);
  EXPECT_EQ(m->textureScale, Vector2(2, 2));
  EXPECT_EQ(Resources::Load<Material>("Materials/LB1"), m) << "cached per path";
}

TEST_F(MaterialTest, MissingMaterialIsNull) {
  EXPECT_EQ(Resources::Load<Material>("Materials/none"), nullptr);
}

TEST_F(MaterialTest, MalformedFilesNameTheFileAndPlace) {
  struct Case {
    const char* text;
    const char* expected;
  };
  for (Case c :
       {Case{R"({"color": "red"})", "/color"}, Case{R"({"colour": [1, 1, 1]})", "unknown field"},
        Case{R"({"texture": "Image/Missing"})", "Image/Missing"}, Case{"{not json", "not valid JSON"}}) {
    Write("bad", c.text);
    // All cases use the same file name, so anything cached under it is dropped before the next
    // text is loaded.
    Resources::Clear();
    try {
      Resources::Load<Material>("Materials/bad");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(MaterialTest, RendererOwnCopyLeavesTheSharedMaterialAlone) {
  Engine engine;
  Write("Red", R"({"color": [1, 0, 0, 1]})");
  auto shared = Resources::Load<Material>("Materials/Red");
  auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  a->materials = {shared, shared};
  auto* b = Instantiate(*a);
  // The first call to material() puts a private copy in slot 0 and returns it, so the green goes
  // to that copy. The renderer b was instantiated before this and still holds the shared material.
  a->material()->color = Color(0, 1, 0, 1);
  EXPECT_EQ(shared->color, Color(1, 0, 0, 1));
  EXPECT_EQ(a->material(), a->materials[0]) << "the copy is made once";
  EXPECT_EQ(a->materials[1], shared) << "only the first slot is copied";
  EXPECT_EQ(b->sharedMaterial(), shared) << "a copied renderer keeps the shared material";
  EXPECT_NE(b->material(), a->material());
}

}  // namespace
