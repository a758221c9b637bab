// The in-level bar: its texts, the design tip, the undo count with its advertisement on every
// fifth undo, the buttons' guard outside play, the overlays it closes.
#include <algorithm>
#include <sstream>

#include "engine/core/game_object.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/puzzle/play/level_flow_fixture.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"
#include "game/puzzle/play/ui_main.h"
#include "put_in_fixture.h"

using putin_test::Box;
using putin_test::Dish;
using putin_test::Food;

namespace flow_test {
namespace {

// The search resumes one character after each match, so overlapping matches count as well: "aa"
// occurs twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class Bar : public LevelFlowTest {
 protected:
  void SetUp() override {
    LevelFlowTest::SetUp();
    // Well above every level played here, so finishing or leaving one never counts as reaching the
    // frontier.
    DataMgr::playerData.UnlockHightestLevel = 20;
    DataMgr::playerData.isGuide = DataMgr::playerData.isGuide2 = DataMgr::playerData.isGuide3 = true;
  }
  // A click level with `foods` small foods on one dish.
  void PlayFoods(double level, int foods) {
    std::vector<ItemsData> records{Box(1, {0, 0, 0}, 4), Dish(4, {0, 0, 0})};
    // The foods stand 0.3 apart along x, so the fourth one lies at x = 0.9.
    for (int i = 0; i < foods; ++i) records.push_back(Food(71, putInType::small, 1, 0, {0.3f * i, 0.12f, 0}));
    UseLevel(level, records);
    Play(level);
  }
  void Tap(const std::string& button) {
    // The recycle button hangs directly under the screen, the other buttons under its TopBar; the
    // tap needs the full path.
    Run(button == "btnRecycleBox" ? "tap UIMain/btnRecycleBox" : "tap UIMain/TopBar/" + button);
  }
  int Placed() const {
    int n = 0;
    for (auto& food : DataMgr::list_create_Foods) n += food->isPutIn;
    return n;
  }
};

TEST_F(Bar, ShowsTheCoinsAndTheDayAndFollowsChanges) {
  DataMgr::playerData.coin = 1250;
  PlayFoods(7, 1);
  ASSERT_TRUE(bar());
  EXPECT_EQ(bar()->txtCoin->text, "1250");
  EXPECT_EQ(bar()->txtDay->text, "DAY.7");
  EXPECT_EQ(bar()->clickbtnReBackNum, 0);
  EXPECT_TRUE(bar()->btnReBack->gameObject().activeSelf());
  EXPECT_FALSE(bar()->btnRecycleBox->gameObject().activeSelf());
}

TEST_F(Bar, EveryFifthUndoPassesTheInterstitialAndTheCountStartsAgain) {
  DataMgr::isOrganic = true;  // the bar's gate does not ask about the install
  PlayFoods(3, 7);            // one food stays out, so the level goes on
  // Six foods share four cells: foods 4 and 5 go into cells 0 and 1 again.
  for (int i = 0; i < 6; ++i) Place(FoodAt(i), {&Cell(i % 4)});
  for (int click = 1; click <= 4; ++click) {
    Tap("btnReBack");
    // Each undo takes out one food at once, leaving 5, 4, 3 and then 2.
    EXPECT_EQ(Placed(), 6 - click) << click;
  }
  EXPECT_EQ(Count(Run("print-sdk"), "ShowInterstitialAd"), 0);
  Tap("btnReBack");
  // The advertisement is asked for by the tap itself, while the undo stays pending until it
  // closes.
  EXPECT_EQ(Count(Run("print-sdk"), "ShowInterstitialAd \"PropIntAdSuccess\""), 1);
  EXPECT_EQ(Placed(), 2) << "the fifth undo waits for the advertisement";
  Run("sdk close-ad");
  Frames(2);
  EXPECT_EQ(Placed(), 1);
  // The sixth undo acts without another advertisement to close, which shows that the count
  // restarted after the fifth.
  Tap("btnReBack");
  EXPECT_EQ(Placed(), 0);
  // The click event is sent per tap, so the undo that had to wait is counted too: 4 + 1 + 1.
  EXPECT_EQ(Count(Run("print-events"), "UIMain-btnReBack-click="), 6);
}

TEST_F(Bar, AVipPlayerOrInterstitialsOffActsAtOnceWithOnlyTheClickEvent) {
  DataMgr::playerData.isVip = true;
  PlayFoods(3, 1);
  Tap("btnRestart");
  EXPECT_EQ(Count(Run("print-sdk"), "ShowInterstitialAd"), 0);
  EXPECT_EQ(Count(Run("print-events"), "UIMain-btnRestart-click="), 1);
  EXPECT_EQ(Count(Run("print-events"), "PropIntAdSuccess"), 0);
  Tap("btnReturn");
  Frames(2);
  EXPECT_TRUE(ScreenActive("UIStart"));
}

TEST_F(Bar, ButtonsDoNothingOutsidePlay) {
  PlayFoods(3, 1);
  DataMgr::gameState = GameState::GameOver;
  Tap("btnReturn");
  Tap("btnRestart");
  Tap("btnReBack");
  // The bare prefix covers the click events of all three buttons in one search.
  EXPECT_EQ(Count(Run("print-events"), "UIMain-"), 0);
  Frames(2);
  // Had the return button worked, these two frames would have been enough to leave the level and
  // lose the bar.
  EXPECT_TRUE(bar());
}

TEST_F(Bar, ReturningClosesATutorialOverlayFirst) {
  // A VIP passes no interstitial, so the return runs within the tap and the overlay's closing can
  // be checked a frame later.
  DataMgr::playerData.isVip = true;
  PlayFoods(3, 1);
  UIManager::Instance()->OpenUI("UIGuidePanel3", true);
  Frames(1);
  // The game must hold the overlay before the tap; otherwise the check that it is closed would
  // pass without proving anything.
  ASSERT_TRUE(game().uiGuidePanel3);
  Tap("btnReturn");
  Frames(1);
  EXPECT_FALSE(UIManager::Instance()->GetUIIsOpened("UIGuidePanel3"));
  EXPECT_TRUE(ScreenActive("UIStart"));
}

TEST_F(Bar, ADragModeLevelHasNoUndoButton) {
  const auto drag = modeType::Dragmode;
  // The box, the dish and the food all carry the drag mode; in the click levels of this fixture
  // the same button is visible.
  UseLevel(11, {Box(1, {0, 0, 0}, 4, drag), Dish(4, {0, 0, 0}, drag), putin_test::Target(71, 0, {0, 0.2f, 0}),
                Food(71, putInType::small, 1, 0, {0, 0.12f, 0}, drag)});
  Play(11);
  ASSERT_TRUE(bar());
  EXPECT_FALSE(bar()->btnReBack->gameObject().activeSelf());
}

TEST_F(Bar, ARestartHeldByTheNoNetworkDialogDoesNothingOnceTheLevelIsGone) {
  PlayFoods(3, 2);
  // With no interstitial ready and no network, the tap ends in the dialog, which keeps the restart
  // for a later retry.
  Run("sdk interstitialReady false\nonline false");
  Tap("btnRestart");
  Frames(2);
  ASSERT_TRUE(ScreenActive("UINoNetwork"));
  game().ReturnHome();
  Frames(2);
  // The state must already be Start here, since the last check only shows that the retry did not
  // change it.
  ASSERT_EQ(DataMgr::gameState, GameState::Start);
  // The network returns before the retry, so the held action really gets its chance to run.
  Run("online true\ntap UINoNetwork/BG/btnTryAgain");
  Frames(2);
  EXPECT_EQ(DataMgr::gameState, GameState::Start) << "the old level's restart stays undone";
}

struct TipCase {
  double level;
  bool shown;
  // Read only when shown is true; the hidden cases leave it empty.
  std::string text;
};

class DesignTip : public Bar, public ::testing::WithParamInterface<TipCase> {};

TEST_P(DesignTip, NamesTheItemThePreviousLevelCompleted) {
  const TipCase c = GetParam();
  PlayFoods(c.level, 1);
  ASSERT_TRUE(bar());
  // The tip's root object is switched on or off as a whole, so its text and picture matter only
  // while it is active.
  EXPECT_EQ(bar()->trsDesign->gameObject().activeSelf(), c.shown);
  if (c.shown) {
    EXPECT_EQ(bar()->txtDesignTips->text, c.text);
    EXPECT_TRUE(bar()->imgDesign->sprite);
  }
}

// Level 1 has no level before it and shows no tip, level 2 names the platter finished in level 1,
// and levels 6 and 7 cover later levels without a tip.
INSTANTIATE_TEST_SUITE_P(Table, DesignTip,
                         ::testing::Values(TipCase{1, false, ""},
                                           TipCase{2, true, "DESIGN THE Fruit platter"},
                                           TipCase{6, false, ""}, TipCase{7, false, ""}));

}  // namespace
}  // namespace flow_test
