// The home screen: the first-start event, its three texts, the current level it prepares, and
// the two ways out; the level grid it leads to.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/ui_manager.h"
#include "game/menus/ui_select_level.h"
#include "game/menus/ui_start.h"
#include "game/tables/level_config.h"
#include "sdk/simulated_sdk.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Runs the whole game in the harness and reaches the screens through the registry's map, so a
// screen that has been destroyed reads as null instead of being created by the lookup.
class HomeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { h.Run("frames 3"); }
  // Looked up anew at every use, because reopening builds a new home screen and an earlier pointer
  // would dangle.
  UIStart* Home() { return dynamic_cast<UIStart*>(Find("UIStart")); }
  UIBase* Find(const char* name) {
    auto& uis = UIManager::Instance()->uis;
    auto it = uis.find(name);
    return it == uis.end() ? nullptr : it->second.get();
  }
  long Count(const std::string& event) {
    auto lines = sdk_sim::SimulatedSdk::Current()->EventLines();
    // Compares whole lines, so the text must hold both the event and its value, as in
    // "F_GameStart=1".
    return std::count(lines.begin(), lines.end(), event);
  }
  // The home screen as a return from a level builds it: destroyed, then opened again.
  void ReopenHome() {
    UIManager::Instance()->DestroyUI("UIStart");
    // The destruction gets a frame to finish before the same name is opened again.
    h.Run("frames 1");
    UIManager::Instance()->OpenUI("UIStart", nullptr, false);
    h.Run("frames 2");
  }
  Harness h;
};

TEST_F(HomeScreenTest, FreshSaveSendsTheFirstStartEventOnceAndShowsTheFrontier) {
  UIStart* home = Home();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->txtLevel->text, "LV.1");
  EXPECT_EQ(home->txtDay->text, "DAY.1");
  EXPECT_EQ(home->txtCoin->text, "0");
  EXPECT_EQ(Count("F_GameStart=1"), 1);
  // Sending the event clears this flag in the player data, so the home screen built by ReopenHome
  // finds it false and the count stays at 1.
  EXPECT_FALSE(DataMgr::playerData.IsFirstOpenSelectMode);
  EXPECT_EQ(DataMgr::gameState, GameState::Start);
  ReopenHome();
  EXPECT_EQ(Count("F_GameStart=1"), 1);
}

TEST_F(HomeScreenTest, AnnouncedChangesUpdateAllThreeTextsAlsoAfterTheScreenWasHiddenAndShown) {
  DataMgr::playerData.coin = 1250;
  DataMgr::playerData.UnlockHightestLevel = 12;
  // Writing to the player data does not touch the texts; they follow only when the change is
  // announced.
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  EXPECT_EQ(Home()->txtLevel->text, "LV.12");
  EXPECT_EQ(Home()->txtDay->text, "DAY.12");
  EXPECT_EQ(Home()->txtCoin->text, "1250");
  // The focus check hides every screen and shows the home screen again.
  UIManager::Instance()->CloseAllUI();
  UIManager::Instance()->OpenUI("UIStart", nullptr, false);
  DataMgr::playerData.coin = 1300;
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  EXPECT_EQ(Home()->txtCoin->text, "1300");
}

TEST_F(HomeScreenTest, EveryNewHomeScreenMakesTheFrontierTheCurrentLevel) {
  DataMgr::playerData.UnlockHightestLevel = 4;
  // Differs from the frontier on purpose, so the check cannot pass by leaving the old value in
  // place.
  DataMgr::curLevel = 2;  // an earlier level was replayed from the grid
  ReopenHome();
  EXPECT_EQ(DataMgr::curLevel, 4);
}

TEST_F(HomeScreenTest, StartPlaysTheCurrentLevelAndDestroysTheHomeScreen) {
  h.Run("tap UIStart/btnStart\nframes 2");
  EXPECT_EQ(Find("UIStart"), nullptr);
  EXPECT_NE(DataMgr::gameState, GameState::Start);
}

TEST_F(HomeScreenTest, LevelGridMarksTheFrontierLocksWhatLiesBeyondAndPlaysAnUnlockedLevel) {
  // Set before the grid is opened, so its cells are built for a frontier at level 5.
  DataMgr::playerData.UnlockHightestLevel = 5;
  h.Run("tap UIStart/btnSelectMode\nframes 2");
  EXPECT_EQ(Find("UIStart"), nullptr);
  auto* grid = dynamic_cast<UISelectLevel*>(Find("UISelectLevel"));
  ASSERT_NE(grid, nullptr);
  std::vector<ItemSelectLevel*> cells;
  // Inactive children are left out, so only cells the player can see are compared with the size of
  // the level table.
  for (engine::Transform* child : grid->ItemContent->children())
    if (auto* cell = child->gameObject().GetComponent<ItemSelectLevel>();
        cell && child->gameObject().activeSelf())
      cells.push_back(cell);
  ASSERT_EQ(cells.size(), LevelConfig::list.Count());
  for (ItemSelectLevel* cell : cells) {
    SCOPED_TRACE(cell->curIntoLevel);
    // Three kinds of cell follow from level 5: levels 1 to 4 show no mark at all, level 5 shows
    // the pass and current marks, and level 6 and up show both lock objects.
    const bool frontier = cell->curIntoLevel == 5, locked = cell->curIntoLevel > 5;
    EXPECT_EQ(cell->txtLevel->text, std::to_string(cell->curIntoLevel));
    EXPECT_EQ(cell->objPassIcon->activeSelf(), frontier);
    EXPECT_EQ(cell->objCurLevel->activeSelf(), frontier);
    EXPECT_EQ(cell->objLockIcon->activeSelf(), locked);
    EXPECT_EQ(cell->obj_Lock->activeSelf(), locked);
  }
  cells[5]->BtnSelf();  // level 6: locked
  // A locked cell must leave the grid open. This also keeps the cell pointers valid for the next
  // press.
  EXPECT_NE(Find("UISelectLevel"), nullptr);
  // Index 2 holds level 3 because the cells follow level order from 1. It lies below the frontier,
  // so the press starts that level and not the frontier.
  cells[2]->BtnSelf();  // level 3
  h.Run("frames 2");
  EXPECT_EQ(Find("UISelectLevel"), nullptr);
  EXPECT_EQ(DataMgr::curLevel, 3);
  EXPECT_EQ(DataMgr::gameState, GameState::GamePlaying);
}

TEST_F(HomeScreenTest, LevelGridBackReturnsToANewHomeScreen) {
  // The path names every object down to the button, since it sits deep inside the grid screen.
  h.Run("tap UIStart/btnSelectMode\nframes 2\ntap UISelectLevel/BG/Top/btnBack\nframes 2");
  EXPECT_EQ(Find("UISelectLevel"), nullptr);
  EXPECT_NE(Home(), nullptr);
}

TEST_F(HomeScreenTest, SideButtonsOpenTheirPopUps) {
  for (const char* name : {"UISetting", "UIVip", "UISignIn"}) {
    SCOPED_TRACE(name);
    // The buttons are not named after the screens they open; the VIP screen, for one, belongs to
    // btnNotAD.
    const std::string button = std::string(name) == "UISetting" ? "btnSetting"
                               : std::string(name) == "UIVip"   ? "btnNotAD"
                                                                : "btnSignIn";
    h.Run("tap UIStart/" + button + "\nwait 0.5");
    EXPECT_TRUE(UIManager::Instance()->GetUIActive(name));
    // Removed before the next pass, so that this pop-up does not lie over the home screen when the
    // next button is tapped.
    UIManager::Instance()->DestroyUI(name);
    h.Run("frames 1");
  }
}

}  // namespace
