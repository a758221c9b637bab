// Driver scenarios of the menu screens that end in the save: what a purchase, a level chosen in
// the grid, an account deletion and a decoration wrote, and what the next start shows.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/driver/inspect.h"
#include "engine/core/game_object.h"
#include "engine/math/euler.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "game/core/data_mgr.h"
#include "game/core/player_data_codec.h"
#include "game/core/ui_manager.h"
#include "game/menus/ui_account_delete.h"
#include "game/menus/ui_shop.h"
#include "game/puzzle/play/ui_game.h"
#include "support/harness.h"
#include "support/text_search.h"

namespace {

using testing_support::Harness;
using testing_support::Has;
using testing_support::MakeTempDir;

nlohmann::json Save(Harness& h) {
  return nlohmann::json::parse(h.Output("print-save"));
}

bool Shown(const std::string& path) {
  return driver::FindObject(path).activeInHierarchy();
}

// A player who has been here before: no first-start pop-ups in the way.
PlayerData Returning() {
  PlayerData record;
  record.isFirstLoading = false;
  record.isTodayOpenSignIn = true;
  record.isOpenSurprisedCoin = true;
  return record;
}

driver::HostOptions WithSave(const PlayerData& record) {
  auto dir = MakeTempDir("lunchbox-menu-save");
  engine::Files::WriteAllBytes((dir / "PlayerData.txt").string(), EncodePlayerData(record));
  driver::HostOptions options;
  options.dataDir = dir.string();
  return options;
}

Class_PricingTable Pack(double id, double coins, double price, const std::string& product) {
  Class_PricingTable row;
  row.Id = id;
  row.Rewards = coins;
  row.Price = price;
  row.itemAndID = product;
  return row;
}

// The shipped price list holds the VIP offer alone, so the shop offers no coin pack; with
// packs in the list, a pack is bought through its cell, granted once, saved and shown.
TEST(MenuSaveScenarios, CoinPackBoughtInTheShop) {
  Harness h;
  h.Run("frames 3\nsdk payResult manual\nopen UIShop main\nwait 0.6\nexpect UIShop.txtBrainpower 0");
  EXPECT_FALSE(Shown("UIShop.itemBrainCoin"));
  EXPECT_THROW(h.Run("tap UIShop.itemBrainCoin/btnBuy"), driver::CommandError);

  auto* shop = UIManager::Instance()->GetUI<UIShop>("UIShop");
  ASSERT_NE(shop, nullptr);
  shop->FillPacks({*PricingTable::list.Find(51000), Pack(51001, 100, 0.99, "com.and.mopsel.coins100"),
                   Pack(51002, 550, 4.99, "com.and.mopsel.coins550")});
  ASSERT_EQ(shop->itemBrainCoins.size(), 2u);
  h.Run(
      "frames 1\nexpect UIShop.itemBrainCoin/txtNum X100\nexpect UIShop.itemBrainCoin/btnBuy/txtCost $0.99");
  EXPECT_EQ(shop->itemBrainCoins[1]->txtNum->text, "X550");

  h.Run("tap UIShop.itemBrainCoin/btnBuy\nframes 1\nsdk pay-ok com.and.mopsel.coins100\nframes 2");
  EXPECT_EQ(Save(h)["coin"], 100);
  h.Run("expect UIShop.txtBrainpower 100\nexpect UITips/txtTips Recharge succeeded");
  EXPECT_TRUE(Shown("UIShop.btnReturn"));  // the shop stays open
  EXPECT_TRUE(Has(h.Output("print-sdk"), "Pay "));

  h.Run("pay-repeat com.and.mopsel.coins100\nframes 2");  // the same answer again
  h.Run("tap UIShop.itemBrainCoin/btnBuy\nframes 1\nsdk pay-ok com.and.mopsel.coins550\nframes 2");
  h.Run("tap UIShop.itemBrainCoin/btnBuy\nframes 1\nsdk pay-fail 3\nframes 2");
  EXPECT_EQ(Save(h)["coin"], 100);

  h.Restart();
  h.Run("frames 3\nexpect UIStart.txtCoin 100");
  EXPECT_EQ(Save(h)["coin"], 100);
}

TEST(MenuSaveScenarios, LevelGridPlaysAnEarlierLevelAndHomeReturnsToTheFrontier) {
  PlayerData record = Returning();
  record.UnlockHightestLevel = 5;
  record.EnterHightestLevel = 5;
  record.PassHighestLevel = 4;
  record.coin = 40;
  Harness h(WithSave(record));
  const std::string grid = "UISelectLevel/BG/Buttom/ScrollView/Viewport/Content/";
  h.Run(
      "frames 3\nsdk interstitialReady false\nexpect UIStart.txtLevel LV.5\ntap "
      "UIStart.btnSelectMode\nframes 2");
  EXPECT_TRUE(Shown(grid + "level5/objCurLevel"));
  EXPECT_FALSE(Shown(grid + "level3/obj_Lock"));
  EXPECT_TRUE(Shown(grid + "level6/obj_Lock"));
  h.Run("tap " + grid + "level6\nframes 2");  // locked: nothing happens
  EXPECT_TRUE(Has(h.Output("print-screens"), "UISelectLevel active"));

  h.Run("tap " + grid + "level3\nwait 3");
  EXPECT_TRUE(Has(h.Output("print-state"), "level 3 state GamePlaying"));
  EXPECT_FALSE(Has(h.Output("print-screens"), "UISelectLevel"));
  h.Run("autoplay\nwait 8");
  EXPECT_TRUE(Has(h.Output("print-state"), "level 5 state Start"));
  h.Run("expect UIStart.txtLevel LV.5\nexpect UIStart.txtCoin 140");
  const auto save = Save(h);
  EXPECT_EQ(save["UnlockHightestLevel"], 5);  // an earlier level moves no frontier
  EXPECT_EQ(save["PassHighestLevel"], 4);
  EXPECT_EQ(save["coin"], 140);
}

// The level-pass screen decides its advertisement by the level it shows: level 1's Next shows
// none, also after its Home button opened a home screen that moved the current level on.
TEST(MenuSaveScenarios, LevelPassNextOfLevelOneShowsNoAdvertisementAfterHome) {
  PlayerData record = Returning();
  record.UnlockHightestLevel = 5;
  record.EnterHightestLevel = 5;
  record.PassHighestLevel = 4;
  Harness h(WithSave(record));
  const std::string grid = "UISelectLevel/BG/Buttom/ScrollView/Viewport/Content/";
  h.Run("sdk openAdReady false\nframes 3\ntap UIStart.btnSelectMode\nframes 2\ntap " + grid +
        "level1\nwait 3");
  ASSERT_TRUE(Has(h.Output("print-state"), "level 1 state GamePlaying"));
  h.Run("open UILevelPass\nframes 2\ntap UILevelPass/btnHome\nframes 2");
  ASSERT_TRUE(Has(h.Output("print-state"), "level 5 "));  // the new home screen's frontier
  h.Run("tap UILevelPass/Content/BG/btnNext\nframes 2");
  EXPECT_FALSE(Has(h.Output("print-sdk"), "ShowInterstitialAd"));
  EXPECT_FALSE(Has(h.Output("print-events"), "Interstitial-ready"));
  EXPECT_FALSE(Shown("UILevelPass"));
}

// The decoration editor on level 1's top box: a colour scheme saved at Finish, then stickers
// placed, moved and scaled, taken off and swapped; the home screen and the next start show them.
TEST(MenuSaveScenarios, DecorationIsSavedAndShownOnTheTopBoxAtTheNextStart) {
  Harness h;
  const std::string colours = "UISelectColor/content/ScrollView1/Viewport/Content/";
  const std::string stickers = "UISelectColor/content/ScrollView2/Viewport/Content/";
  h.Run("frames 3\nopen UIDiy\nwait 0.6\ntap UIDiy.btnClaim\nsdk reward\nsdk close-ad\nframes 3\nwait 2.3");
  const std::string plain = h.Output("print-top-box");
  h.Run("tap " + colours + "btn0");
  EXPECT_EQ(h.Output("print-top-box"), "box 1 lid LB1|LB8_1 body LB1|LB8_1\n");
  EXPECT_NE(plain, h.Output("print-top-box"));
  h.Run("tap UISelectColor.btnFinish\nframes 1");
  auto onDisk = DataMgr::LoadDataByBF((h.dataDir() / "PlayerData.txt").string());
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->dic_boxColor, (decltype(onDisk->dic_boxColor){{1, {{10, 10}}}}));

  h.Run("tap " + stickers + "btn1\nsticker-move 0.1 0.05 1.25");  // sticker 2, moved and scaled
  h.Run("tap " + stickers + "btn3\ntap " + stickers + "btn3");    // sticker 4 put on and taken off
  h.Run("tap " + stickers + "btn4\ntap " + stickers + "btn5");    // sticker 5 swapped for 6
  const std::string decorated = h.Output("print-top-box");
  EXPECT_TRUE(Has(decorated, "sticker 2 at 0.1 0.05 0 scale 0.5 0.5 0.5\n")) << decorated;
  EXPECT_TRUE(Has(decorated, "sticker 6 at 0 0 0 scale 0.4 0.4 0.4\n")) << decorated;
  EXPECT_FALSE(Has(decorated, "sticker 4")) << decorated;
  EXPECT_FALSE(Has(decorated, "sticker 5")) << decorated;
  h.Run("tap UISelectColor.btnFinish\nwait 2.3");
  EXPECT_TRUE(Has(h.Output("print-screens"), "UIStart active"));
  EXPECT_FALSE(Has(h.Output("print-screens"), "UISelectColor"));
  const auto saved = Save(h)["dic_boxSprite"]["1.0"];
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0]["spriteIndex"], 2);
  EXPECT_EQ(saved[1]["spriteIndex"], 6);
  const std::string home = h.Output("print-top-box");  // the home screen lays the level out anew
  EXPECT_EQ(home,
            "box 1 lid LB1|LB8_1 body LB1|LB8_1\nsticker 2 at 0.1 0.05 0 scale 0.5 0.5 0.5\n"
            "sticker 6 at 0 0 0 scale 0.4 0.4 0.4\n");

  h.Restart();
  h.Run("frames 3");
  EXPECT_EQ(h.Output("print-top-box"), home);
}

// The editor turns the camera to the play pose behind the opening fade, and back to the start
// pose behind the closing one, wherever a glide had left it.
TEST(MenuSaveScenarios, DecorationEditorTurnsTheCameraAndBack) {
  Harness h;
  h.Run("frames 3\nopen UIDiy\nwait 0.6\ntap UIDiy.btnClaim\nsdk reward\nsdk close-ad\nframes 3");
  UIGame* game = UIGame::Current();
  ASSERT_TRUE(game && game->GameCamera);
  const auto near = [](const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(a - b) < 1e-3f;
  };
  const engine::Quaternion startTurn = engine::EulerToQuaternion(game->gamecamera_init_euler);
  const engine::Quaternion playTurn = engine::EulerToQuaternion(game->gamecamera_target_euler);
  h.Run("wait 2.3");  // the opening fades are over
  EXPECT_TRUE(near(game->GameCamera->position(), game->gamecamera_target_pos));
  EXPECT_GT(std::abs(glm::dot(game->GameCamera->rotation(), playTurn)), 0.9999f);
  h.Run("tap UISelectColor.btnFinish\nframes 1\ntap UISelectColor.btnFinish\nwait 1.05");
  EXPECT_TRUE(near(game->GameCamera->position(), game->gamecamera_init_pos));
  EXPECT_GT(std::abs(glm::dot(game->GameCamera->rotation(), startTurn)), 0.9999f);
}

struct Deletion {
  const char* name;
  bool sdkAnswers;  // false: the advertising id never arrives
  bool onlineAtOpen;
  bool onlineAtOk;
  bool deleted;
};

class AccountDeletionScenario : public ::testing::TestWithParam<Deletion> {};

TEST_P(AccountDeletionScenario, FromTheSettingsToTheNextStart) {
  const Deletion& c = GetParam();
  // As in a fresh process: no quit and no advertising id left over from an earlier game.
  engine::Application::Reset();
  DataMgr::adid = std::string();
  PlayerData record = Returning();
  record.coin = 500;
  record.UnlockHightestLevel = 9;
  record.isBGMMute = true;
  driver::HostOptions options = WithSave(record);
  if (!c.sdkAnswers) {
    options.sdkConfig = options.dataDir + "/sdk.json";
    std::ofstream(options.sdkConfig) << R"({ "attributionDelay": -1 })";
  }
  Harness h(options);
  h.Run(std::string("sdk openAdReady false\nframes 3\nwait 0.6\nonline ") +
        (c.onlineAtOpen ? "true" : "false"));
  h.Run("open UISetting\nwait 0.6");
  if (!c.sdkAnswers) h.Run("expect UISetting.txtADID ADID:...");
  h.Run("tap UISetting.btnDelete\nframes 2\ntap UIWarning.btnyes\nwait 4.9");
  EXPECT_FALSE(Shown("UIConfirmDelete.btnyes"));  // only the waiting text at first
  const bool canDeleteAtOpen = c.onlineAtOpen && c.sdkAnswers;
  h.Run("wait 0.2\nexpect UIConfirmDelete.txtMessage " +
        std::string(canDeleteAtOpen ? UIConfirmDelete::kDeletedMessage : UIConfirmDelete::kOfflineMessage));
  h.Run(std::string("online ") + (c.onlineAtOk ? "true" : "false") +
        "\ntap UIConfirmDelete.btnyes\nframes 2");
  if (canDeleteAtOpen && !c.deleted)  // refused on OK: the dialog says why and stays
    h.Run(std::string("expect UIConfirmDelete.txtMessage ") + UIConfirmDelete::kOfflineMessage);

  EXPECT_EQ(engine::Application::quitRequested(), c.deleted);
  EXPECT_EQ(Has(h.Output("print-events"), "delete_adid=a1b2c3d4-0000-4000-8000-5e1f00000001=1"), c.deleted);
  EXPECT_TRUE(Has(h.Output("print-screens"), "UIWarning active"));
  h.Restart();
  h.Run("frames 3\nonline true\nopen UISetting\nwait 0.6");
  const auto save = Save(h);
  EXPECT_EQ(save["isDeletedAccount"], c.deleted);
  EXPECT_EQ(save["coin"], c.deleted ? 0 : 500);
  EXPECT_EQ(save["UnlockHightestLevel"], c.deleted ? 1 : 9);
  EXPECT_EQ(save["isBGMMute"], true);  // settings outlive a deletion
  EXPECT_EQ(Shown("UISetting.btnDelete"), !c.deleted);
  h.Run(std::string("expect UIStart.txtLevel LV.") + (c.deleted ? "1" : "9"));
}

INSTANTIATE_TEST_SUITE_P(Connections, AccountDeletionScenario,
                         ::testing::Values(Deletion{"Online", true, true, true, true},
                                           Deletion{"Offline", true, false, true, false},
                                           Deletion{"OfflineAtOk", true, true, false, false},
                                           Deletion{"IdNeverTold", false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
