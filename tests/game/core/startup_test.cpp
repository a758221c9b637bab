// Start-up of the real game: the main scene, the save, sound settings, analytics, the home
// screen, and the connectivity check when focus comes back.
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "game/core/audio_mgr.h"
#include "game/core/data_mgr.h"
#include "game/core/player_data_codec.h"
#include "support/harness.h"

using testing_support::Harness;
using testing_support::MakeTempDir;

namespace {

driver::HostOptions WithSave(const PlayerData& record) {
  auto dir = MakeTempDir("lunchbox-startup");
  engine::Files::WriteAllBytes((dir / "PlayerData.txt").string(), EncodePlayerData(record));
  driver::HostOptions options;
  options.dataDir = dir.string();
  return options;
}

class StartUpTest : public ::testing::Test {
 protected:
  void TearDown() override {
    DataMgr::isEditorLevel = false;
    engine::Application::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  }
};

TEST_F(StartUpTest, GoodSaveOpensHomeScreenAndReportsTheOpening) {
  PlayerData saved;
  saved.coin = 250;
  saved.isFirstLoading = false;
  Harness h(WithSave(saved));
  std::string out = h.Output("frames 2\nprint-screens\nprint UIStart/CoinBar/txtCoin\nprint-sdk");
  EXPECT_NE(out.find("UIStart active\n"), std::string::npos) << out;
  EXPECT_NE(out.find("UIStart/CoinBar/txtCoin: 250\n"), std::string::npos) << out;
  EXPECT_NE(out.find("CreateBanner 320 50 false 0 0\n"), std::string::npos) << out;
  EXPECT_NE(out.find(R"(Event "CUSTOM" "OpenGame" "1")"), std::string::npos) << out;
  EXPECT_TRUE(engine::Files::Exists((h.dataDir() / "PlayerDatabak.txt").string()));
}

TEST_F(StartUpTest, SavedMutesSilenceMusicAndEffectsFromTheFirstFrame) {
  PlayerData saved;
  saved.isBGMMute = true;
  saved.isSoundMute = true;
  saved.coin = 1;
  Harness h(WithSave(saved));
  h.Run("frames 1");
  ASSERT_TRUE(AudioMgr::This);
  // The sound manager starts the music itself when it first runs; muted, it plays silently.
  EXPECT_TRUE(AudioMgr::This->bgSource->mute());
  for (auto& source : AudioMgr::This->sourceList) EXPECT_TRUE(source->mute());
}

TEST_F(StartUpTest, MusicPlaysWhenNotMuted) {
  Harness h;
  h.Run("frames 1");
  ASSERT_TRUE(AudioMgr::This);
  EXPECT_TRUE(AudioMgr::This->bgSource->isPlaying());
}

TEST_F(StartUpTest, LevelEditorStartsWithoutHomeScreen) {
  Harness h;
  // The editor marks itself once the scene has loaded (the level controller clears the flag as
  // the scene's objects wake).
  DataMgr::isEditorLevel = true;
  std::string out = h.Output("frames 2\nprint-screens\nprint-events");
  EXPECT_EQ(out.find("UIStart"), std::string::npos) << out;
  // A designer's tool: no opening report, no banner.
  EXPECT_EQ(out.find("OpenGame=1"), std::string::npos) << out;
  EXPECT_EQ(h.Output("print-sdk").find("CreateBanner"), std::string::npos);
}

TEST_F(StartUpTest, FocusRegainedOfflineShowsHomeAndNoNetworkOnly) {
  Harness h;
  std::string out = h.Output("frames 30\nonline false\nfocus lost\nfocus gained\nframes 2\nprint-screens");
  EXPECT_EQ(out, "UINoNetwork active\nUIStart active\n");
  out = h.Output("online true\nframes 40\ntap UINoNetwork/BG/btnTryAgain\nprint-screens");
  EXPECT_EQ(out, "UINoNetwork hidden\nUIStart active\n");
}

TEST_F(StartUpTest, FocusRegainedOnlineDoesNothing) {
  Harness h;
  std::string out = h.Output("frames 30\nfocus lost\nfocus gained\nframes 2\nprint-screens");
  EXPECT_EQ(out, "UIStart active\n");
}

}  // namespace
