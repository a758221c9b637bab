// Account deletion: the warning leads to the confirmation, which waits, checks the
// connection (again on OK) and the advertising id, resets progress and quits.
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/menus/ui_account_delete.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// One row of the table: the connection when the confirmation opens and again when OK is tapped,
// whether an advertising id is known, and the expected result. The message is compared only in
// rows where nothing is deleted.
struct Case {
  const char* name;
  bool onlineAtOpen;
  bool knownAdid;
  bool onlineAtOk;
  const char* message;
  bool deleted;
};

class AccountDeleteTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // The game starts up first, so the values below replace whatever start-up left in the player
    // data. Coin 500 and level 9 differ from the reset values 0 and 1, so a reset cannot go
    // unnoticed.
    h.Run("frames 3");
    DataMgr::playerData.coin = 500;
    DataMgr::playerData.UnlockHightestLevel = 9;
    DataMgr::playerData.isBGMMute = true;
  }
  Harness h;
};

TEST_P(AccountDeleteTest, DeletesOnlyOnlineWithAKnownId) {
  const Case& c = GetParam();
  DataMgr::adid = std::string(c.knownAdid ? "a1b2c3d4" : "");
  // Set before the warning is opened, because the confirmation already looks at the connection
  // when it opens.
  h.Run(std::string("online ") + (c.onlineAtOpen ? "true" : "false"));
  UIManager::Instance()->OpenUI("UIWarning", nullptr, true);
  h.Run("frames 2\ntap UIWarning.btnyes\nframes 2");
  auto* confirm = UIManager::Instance()->GetUI<UIConfirmDelete>("UIConfirmDelete", true);
  ASSERT_TRUE(confirm);
  h.Run("wait 4.8");
  EXPECT_FALSE(confirm->BG->gameObject().activeSelf());  // only the waiting text for 5 seconds
  EXPECT_TRUE(confirm->txtLoading->gameObject().activeSelf());
  // Together with the 4.8 seconds above this makes 5.2, just past the 5-second wait, so the two
  // checks bracket the moment the dialog appears.
  h.Run("wait 0.4");
  EXPECT_TRUE(confirm->BG->gameObject().activeSelf());
  int quits = 0;
  // Counts quit requests. The lambda refers to a local variable, so the listener is removed again
  // before the test returns.
  const int listener = engine::Application::AddQuitListener([&] { ++quits; });
  h.Run(std::string("online ") + (c.onlineAtOk ? "true" : "false") +
        "\ntap UIConfirmDelete.btnyes\nframes 2");
  engine::Application::RemoveQuitListener(listener);
  EXPECT_EQ(quits, c.deleted ? 1 : 0);
  EXPECT_EQ(DataMgr::playerData.isDeletedAccount, c.deleted);
  EXPECT_EQ(DataMgr::playerData.coin, c.deleted ? 0 : 500);
  EXPECT_EQ(DataMgr::playerData.UnlockHightestLevel, c.deleted ? 1 : 9);
  EXPECT_TRUE(DataMgr::playerData.isBGMMute);  // settings survive a deletion
  EXPECT_EQ(h.Output("print-events").find("delete_adid=") != std::string::npos, c.deleted);
  // The text can be read only while the confirmation is still registered; once it is destroyed the
  // pointer must not be used.
  if (!c.deleted && UIManager::Instance()->GetUIIsOpened("UIConfirmDelete")) {
    EXPECT_EQ(confirm->txtMessage->text, c.message);
  }
  if (c.deleted) {
    // Reads the file back from disk, since the reset must be saved before the game quits and not
    // just made in memory.
    auto saved = DataMgr::LoadDataByBF((h.dataDir() / "PlayerData.txt").string());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isDeletedAccount);
    EXPECT_EQ(saved->coin, 0);
  }
  EXPECT_TRUE(UIManager::Instance()->GetUIIsOpened("UIWarning"));  // stays beneath
}

// OfflineAtOpen is online again by the time of the tap and still deletes nothing, so a failed
// first check is not made good later. UnknownAdid is online throughout and yet expects the offline
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountDeleteTest,
    ::testing::Values(Case{"Online", true, true, true, UIConfirmDelete::kDeletedMessage, true},
                      Case{"OfflineAtOpen", false, true, true, UIConfirmDelete::kOfflineMessage, false},
                      Case{"OfflineAtOk", true, true, false, UIConfirmDelete::kOfflineMessage, false},
                      Case{"UnknownAdid", true, false, true, UIConfirmDelete::kOfflineMessage, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
