/*
 * Writes small asset bundles into a temporary folder and checks when ABManager accepts them, which
 * copy it serves and under which paths it finds their assets. The manager's state is static, so
 * the fixture resets it before and after each test and points the data folder at its own files. A
 * test writes a bundle, may state its expected size or digest with ExpectBundle, and then loads
 * it; LoadResource by name alone searches what has been loaded. Decoders registered at file scope
 * let the last test read an asset's path back from the asset itself.
 */
#include "game/core/ab_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "../../engine/platform/temp_folder.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/digest.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "support/file_text.h"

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
  // The manager lets go of its bundles while their folder still exists; the data member is deleted
  // after this returns.
  void TearDown() override {
    ABManager::Reset();
    engine::DataFolder::Reset();
  }
  // Puts a bundle with one asset where a download would land, written with the manager's own key
  // so that the manager can read it. The text tells copies apart.
  std::string Downloaded(const std::string& name, const std::string& text) {
    std::string path = data / name;
    engine::AssetBundle::Write(path, {{"assets/greeting.json", Bytes(text)}}, ABManager::BundleKey());
    return path;
  }
  TempFolder data;
};

// Bundles are read with the key the game's settings name; a key lost on the way (an empty one)
// would refuse every bundle the server made.
TEST_F(ABManagerTest, TheBundleKeyIsTheOneTheSettingsName) {
  const auto settings = nlohmann::json::parse(
      testing_support::FileText(engine::Resources::Root() / "Settings" / "ABManager.json"));
  // Stops here if the entry is missing or no string, since get<std::string>() below would throw.
  ASSERT_TRUE(settings["bundleKey"].is_string());
  EXPECT_FALSE(ABManager::BundleKey().empty());
  EXPECT_EQ(ABManager::BundleKey(), settings["bundleKey"].get<std::string>());
}

TEST_F(ABManagerTest, ABundleIsReadBackAndRefusedWithAnotherKey) {
  std::string path = data / "b.ab";
  engine::AssetBundle::Write(path, {{"assets/a.json", Bytes("{}")}, {"assets/t.json", Bytes("hello")}},
                             "0123456789abcdef");
  auto bundle = engine::AssetBundle::LoadFromFile(path, "0123456789abcdef");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"assets/a.json", "assets/t.json"}));
  EXPECT_EQ(*bundle->LoadAsset<std::string>("assets/t.json"), "hello");
  // A wrong key gives an empty result, not an exception, and so does the file that is no bundle
  // further down, even with the right key.
  EXPECT_FALSE(engine::AssetBundle::LoadFromFile(path, "fedcba9876543210"));
  engine::Files::WriteAllText(path, "LBAB junk");
  EXPECT_FALSE(engine::AssetBundle::LoadFromFile(path, "0123456789abcdef"));
}

// A downloaded bundle is whole (its download matched the server's length): with nothing more
// said of it, it loads; a size or digest the list gives must match, else the packed copy serves.
TEST_F(ABManagerTest, ADownloadedBundleLoadsUnlessItMissesWhatItsListSays) {
  Downloaded("plain.ab", "plain");
  EXPECT_TRUE(ABManager::LoadAssetBundle("plain.ab"));
  // Drops the loaded bundle, so that the next load has to look at the files again.
  ABManager::Reset();
  TempFolder packed;
  const std::filesystem::path root = engine::Resources::Root();
  engine::Resources::SetRoot(packed.path());
  std::filesystem::create_directories(packed / "Bundles");
  engine::AssetBundle::Write(packed / "Bundles/plain.ab", {{"assets/greeting.json", Bytes("packed")}},
                             ABManager::BundleKey());
  // No bundle is one byte long, so the downloaded copy fails the size check. Its text is "plain"
  // and the packed one's "packed", which shows who answered.
  ABManager::ExpectBundle("plain.ab", 1, "");
  auto fallback = ABManager::LoadAssetBundle("plain.ab");
  // Restored before the assertion, because a failing ASSERT returns at once and would leave later
  // tests with a root in a deleted folder.
  engine::Resources::SetRoot(root);
  ASSERT_TRUE(fallback);
  EXPECT_EQ(*fallback->LoadAsset<std::string>("assets/greeting.json"), "packed");
}

TEST_F(ABManagerTest, ADownloadedBundleLoadsOnceWhenItMatchesItsListAndAssetsAreFoundByName) {
  std::string path = Downloaded("b.ab", "hi");
  // One byte more than the file holds, with no packed copy to fall back on, so nothing is loaded.
  ABManager::ExpectBundle("b.ab", static_cast<int64_t>(std::filesystem::file_size(path)) + 1, "");
  EXPECT_FALSE(ABManager::LoadAssetBundle("b.ab"));
  // A size of -1 stands for none given, which leaves the digest as the check.
  ABManager::ExpectBundle("b.ab", -1, engine::Digest::Md5Hex(engine::Files::ReadAllBytes(path)));
  auto first = ABManager::LoadAssetBundle("b.ab");
  ASSERT_TRUE(first);
  // A second load hands out the same bundle instead of reading the file again.
  EXPECT_EQ(ABManager::LoadAssetBundle("b.ab"), first);
  EXPECT_EQ(*ABManager::LoadResource<std::string>("Greeting"), "hi");  // greeting.json under assets/
  EXPECT_EQ(*ABManager::LoadResource<std::string>("assets/greeting.json", "b.ab"), "hi");
  EXPECT_FALSE(ABManager::LoadResource<std::string>("x", ""));
  ABManager::UnLoadResource("b.ab");
  EXPECT_TRUE(ABManager::listAssets.empty());
  // The name would match assets/greeting.json, so the miss shows that unloading took the bundle's
  // assets out of the search.
  EXPECT_FALSE(ABManager::LoadResource<std::string>("Assets/greeting"));
  EXPECT_NE(ABManager::LoadAssetBundle("b.ab"), first);  // loaded again
}

TEST_F(ABManagerTest, NamesThatAreNoPlainFileNameAreRefusedAndBuiltInAssetsAreTheFallback) {
  // Names with folder parts are refused; the plain name after them simply has no file.
  EXPECT_FALSE(ABManager::LoadAssetBundle("../b.ab"));
  EXPECT_FALSE(ABManager::LoadAssetBundle("a/b.ab"));
  EXPECT_FALSE(ABManager::LoadAssetBundle("missing.ab"));
  EXPECT_TRUE(ABManager::LoadResource<engine::Prefab>("Prefabs/UI/UITips"));
}

// Stand-in decoders that name what they decode after its path, so a test can see which path
// a name was found under. Sprites and clips have no bundle decoder of their own yet.
const bool kNamingDecoders = [] {
  engine::AssetBundle::RegisterDecoder<engine::Sprite>(
      [](const engine::AssetBundle::Bytes&,
         const std::string& path) -> std::shared_ptr<const engine::Sprite> {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = path;
        return sprite;
      });
  engine::AssetBundle::RegisterDecoder<engine::AudioClip>(
      [](const engine::AssetBundle::Bytes&,
         const std::string& path) -> std::shared_ptr<const engine::AudioClip> {
        return engine::AudioClip::Create(path, 1);
      });
  return true;
}();

// Gives "" when nothing is found, which lets the table below state hits and misses alike. T needs
// a name that its decoder filled with the path.
template <class T>
std::string FoundPath(const std::string& name) {
  auto asset = ABManager::LoadResource<T>(name);
  return asset ? asset->name : "";
}

TEST_F(ABManagerTest, ANameWithoutExtensionGetsItsTypesOneAndIsTriedUnderAssetsAndAssetsResources) {
  ASSERT_TRUE(kNamingDecoders);
  engine::AssetBundle::Write(data / "b.ab",
                             {{"icon.png", Bytes("")},
                              {"assets/logo.png", Bytes("")},
                              {"assets/resources/ui/badge.png", Bytes("")},
                              {"assets/click.mp3", Bytes("")},
                              {"assets/resources/sounds/win.mp3", Bytes("")},
                              {"assets/tap.wav", Bytes("")}},
                             ABManager::BundleKey());
  std::string path = data / "b.ab";
  ABManager::ExpectBundle("b.ab", static_cast<int64_t>(std::filesystem::file_size(path)), "");
  ASSERT_TRUE(ABManager::LoadAssetBundle("b.ab"));
  const struct {
    const char* name;
    const char* sprite;  // the path a sprite of that name is found under, "" for none
    const char* clip;
  } cases[] = {
      {"Icon", "icon.png", ""},
      {"Logo", "assets/logo.png", ""},
      {"UI/Badge", "assets/resources/ui/badge.png", ""},
      {"Click", "", "assets/click.mp3"},
      {"Sounds/Win", "", "assets/resources/sounds/win.mp3"},
      {"Tap.wav", "assets/tap.wav", "assets/tap.wav"},  // its own extension is kept, whatever the type
      {"Tap", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FoundPath<engine::Sprite>(c.name), c.sprite) << c.name;
    EXPECT_EQ(FoundPath<engine::AudioClip>(c.name), c.clip) << c.name;
  }
}

}  // namespace
