#include "game/core/ab_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../engine/platform/temp_folder.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/digest.h"
#include "engine/platform/files.h"

namespace {

engine::AssetBundle::Bytes Bytes(const std::string& text) {
  return engine::AssetBundle::Bytes(text.begin(), text.end());
}

class ABManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(data.path());
    ABManager::Reset();
  }
  void TearDown() override {
    ABManager::Reset();
    engine::DataFolder::Reset();
  }
  std::string Downloaded(const std::string& name, const std::string& text) {
    std::string path = data / name;
    engine::AssetBundle::Write(path, {{"assets/greeting.json", Bytes(text)}}, ABManager::BundleKey());
    return path;
  }
  TempFolder data;
};

TEST_F(ABManagerTest, ABundleIsReadBackAndRefusedWithAnotherKey) {
  std::string path = data / "b.ab";
  engine::AssetBundle::Write(path, {{"assets/a.json", Bytes("{}")}, {"assets/t.json", Bytes("hello")}},
                             "0123456789abcdef");
  auto bundle = engine::AssetBundle::LoadFromFile(path, "0123456789abcdef");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"assets/a.json", "assets/t.json"}));
  EXPECT_EQ(*bundle->LoadAsset<std::string>("assets/t.json"), "hello");
  EXPECT_FALSE(engine::AssetBundle::LoadFromFile(path, "fedcba9876543210"));
  engine::Files::WriteAllText(path, "LBAB junk");
  EXPECT_FALSE(engine::AssetBundle::LoadFromFile(path, "0123456789abcdef"));
}

TEST_F(ABManagerTest, ADownloadedBundleLoadsOnceWhenItMatchesItsListAndAssetsAreFoundByName) {
  std::string path = Downloaded("b.ab", "hi");
  EXPECT_FALSE(ABManager::LoadAssetBundle("b.ab"));  // nothing says what it should be
  ABManager::ExpectBundle("b.ab", static_cast<int64_t>(std::filesystem::file_size(path)) + 1, "");
  EXPECT_FALSE(ABManager::LoadAssetBundle("b.ab"));
  ABManager::ExpectBundle("b.ab", -1, engine::Digest::Md5Hex(engine::Files::ReadAllBytes(path)));
  auto first = ABManager::LoadAssetBundle("b.ab");
  ASSERT_TRUE(first);
  EXPECT_EQ(ABManager::LoadAssetBundle("b.ab"), first);
  EXPECT_EQ(*ABManager::LoadResource<std::string>("Greeting"), "hi");  // greeting.json under assets/
  EXPECT_EQ(*ABManager::LoadResource<std::string>("assets/greeting.json", "b.ab"), "hi");
  EXPECT_FALSE(ABManager::LoadResource<std::string>("x", ""));
  ABManager::UnLoadResource("b.ab");
  EXPECT_TRUE(ABManager::listAssets.empty());
  EXPECT_FALSE(ABManager::LoadResource<std::string>("Assets/greeting"));
  EXPECT_NE(ABManager::LoadAssetBundle("b.ab"), first);  // loaded again
}

TEST_F(ABManagerTest, NamesThatAreNoPlainFileNameAreRefusedAndBuiltInAssetsAreTheFallback) {
  EXPECT_FALSE(ABManager::LoadAssetBundle("../b.ab"));
  EXPECT_FALSE(ABManager::LoadAssetBundle("a/b.ab"));
  EXPECT_FALSE(ABManager::LoadAssetBundle("missing.ab"));
  EXPECT_TRUE(ABManager::LoadResource<engine::Prefab>("Prefabs/UI/UITips"));
}

}  // namespace
