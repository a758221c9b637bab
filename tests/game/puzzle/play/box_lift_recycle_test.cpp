// Box lift and recycle: poses and timings of the two sequences, the input lock, the recycle
// counter with and without an advertisement, and the lock reset that interrupts them.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_fixture.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"

using engine::Vector3;
using putin_test::Box;
using putin_test::Dish;
using putin_test::Food;

namespace {

constexpr int kBox = 22;  // a 2 x 2 box
constexpr int kPlate = 4;
constexpr int kSmall = 71;

class BoxLiftTest : public putin_test::PutInTest {
 protected:
  // Stacks the boxes 1.5 apart with the first at the bottom, so three boxes stand at heights 0,
  // 1.5 and 3, and BoxAt(0) is the lowest.
  void LoadStack(int boxes) {
    std::vector<ItemsData> level;
    for (int i = 0; i < boxes; ++i) level.push_back(Box(kBox, {0, 1.5f * i, 0}, 2));
    level.push_back(Dish(kPlate, {0, 0, 0}));
    level.push_back(Food(kSmall, putInType::small, 1, 0));
    Load(level);
  }
  ObjItems& BoxAt(size_t i) { return *DataMgr::list_create_Box.at(i); }
  // A point on the front wall of a box, low enough that no box above covers it.
  void TapBox(ObjItems& box) {
    engine::Bounds b = box.collider->bounds();
    // The front is the side with the smaller z. The point is 0.02 inside that face, so it lies
    // within the collider and not exactly on its surface.
    TapWorld({b.center.x, box.transform().position().y + 0.3f, b.center.z - b.extents.z + 0.02f});
  }
  float Depth(ObjItems& box) { return box.collider->bounds().size().z; }
};

TEST_F(BoxLiftTest, LiftingTheTopBoxTakesOneAndAHalfSecondsAndLocksInputMeanwhile) {
  LoadStack(2);
  ObjItems& top = BoxAt(1);
  const float depth = Depth(top);
  TapBox(top);
  EXPECT_EQ(DataMgr::curSeleteBox_Click.get(), &top);
  EXPECT_TRUE(panel->isPlayBoxAni);
  // Nothing stands on the top box, so there is no other box to raise.
  EXPECT_TRUE(panel->list_UpItem.empty());
  EXPECT_TRUE(top.checkPointManager->pointParent->activeSelf());
  // The two waits bracket the length: the lock must still hold at 1.4 seconds and be gone at 1.55.
  Wait(1.4f);
  EXPECT_TRUE(panel->isPlayBoxAni);
  Wait(0.15f);
  EXPECT_FALSE(panel->isPlayBoxAni);
  // The box started at z 0 and comes forward by its own depth plus 1.1; a box 2 deep would end at
  // -3.1.
  EXPECT_NEAR(top.transform().localPosition().z, 0 - depth - 1.1f, 1e-3);
  EXPECT_NEAR(top.transform().localPosition().y, 1, 1e-3);
}

TEST_F(BoxLiftTest, LiftingTheBottomOfThreeRaisesTheOthersAndClosesTheGap) {
  LoadStack(3);
  ObjItems& bottom = BoxAt(0);
  TapBox(bottom);
  ASSERT_EQ(DataMgr::curSeleteBox_Click.get(), &bottom);
  ASSERT_EQ(panel->list_UpItem.size(), 2u);
  Wait(0.5f);
  // After half a second both upper boxes are 0.5 higher, which leaves room to pull the bottom one
  // out.
  EXPECT_NEAR(BoxAt(1).transform().localPosition().y, 1.5f + 0.5f, 1e-3);
  EXPECT_NEAR(BoxAt(2).transform().localPosition().y, 3.0f + 0.5f, 1e-3);
  Wait(1.05f);
  EXPECT_FALSE(panel->isPlayBoxAni);
  EXPECT_NEAR(bottom.transform().localPosition().y, 1, 1e-3);
  // The gap: the first upper box's y minus the bottom box's, 1.5.
  EXPECT_NEAR(BoxAt(1).transform().localPosition().y, 0, 1e-3);
  EXPECT_NEAR(BoxAt(2).transform().localPosition().y, 1.5f, 1e-3);
}

TEST_F(BoxLiftTest, RecyclePutsTheBoxBackInOneAndAHalfSecondsAndClearsTheSelection) {
  LoadStack(2);
  TapBox(BoxAt(0));
  // Longer than the lift's 1.5 seconds, so the recycle starts with the lift lock already released.
  Wait(1.6f);
  panel->ReycleBoxAni();
  EXPECT_TRUE(panel->isReycleBoxTop);
  EXPECT_FALSE(BoxAt(0).checkPointManager->pointParent->activeSelf());
  panel->ReycleBoxAni();  // ignored while the first runs
  // The count also proves that the second call was dropped, since an accepted one would have made
  // it 2.
  EXPECT_EQ(DataMgr::playerData.ClickBtnReycleBoxCount, 1);
  Wait(1.4f);
  // The box stays selected until the recycle ends, not merely until it starts.
  EXPECT_TRUE(DataMgr::curSeleteBox_Click);
  Wait(0.15f);
  EXPECT_FALSE(DataMgr::curSeleteBox_Click);
  EXPECT_FALSE(panel->isReycleBoxTop);
  // The boxes must return to the positions stored in the level data, including the upper one that
  // was lowered into the gap.
  for (size_t i = 0; i < 2; ++i)
    EXPECT_NEAR(glm::distance(BoxAt(i).transform().localPosition(), BoxAt(i).data.locpos), 0, 1e-3);
}

TEST_F(BoxLiftTest, RecycleCounterTable) {
  struct Case {
    const char* name;
    bool vip, showIntADS, ready;
    double counter;
    bool ad;  // an interstitial shows before the recycle
    double counterAfter;
  };
  const std::vector<Case> cases = {
      {"counter 0: at once", false, true, true, 0, false, 1},
      {"counter 1: interstitial", false, true, true, 1, true, 2},
      {"counter 2: at once", false, true, true, 2, false, 3},
      {"counter 3: interstitial", false, true, true, 3, true, 4},
      {"none ready, online: at once", false, true, false, 1, false, 2},
      {"interstitials off: at once, counted", false, false, true, 1, false, 2},
      {"VIP: at once, not counted", true, true, true, 1, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadStack(2);
    TapBox(BoxAt(0));
    Wait(1.6f);
    DataMgr::playerData.isVip = c.vip;
    DataMgr::showIntADS = c.showIntADS;
    DataMgr::playerData.ClickBtnReycleBoxCount = c.counter;
    sdk->SetSetting("interstitialReady", c.ready ? "true" : "false");
    panel->ReycleBoxAni();
    // The count rises as soon as the button is handled, even while an advertisement is still open.
    EXPECT_EQ(DataMgr::playerData.ClickBtnReycleBoxCount, c.counterAfter);
    EXPECT_EQ(sdk->CurrentAd().has_value(), c.ad);
    // With an advertisement the recycle has not begun; it starts within a frame of the closing
    // below.
    EXPECT_EQ(panel->IsRecycleRunning(), !c.ad);
    if (c.ad) {
      EXPECT_EQ(sdk->CurrentAd()->placement, "BtnReycleBox_IntAd_Success");
      sdk->CloseAd();
      Frames(1);
      EXPECT_TRUE(panel->IsRecycleRunning());
    }
    Wait(1.6f);
    EXPECT_FALSE(DataMgr::curSeleteBox_Click);
    DataMgr::gameState = GameState::Start;
    // The level is cleared after each row, so the next one works on its own stack.
    game->CleanLevel();
    Frames(1);
  }
}

TEST_F(BoxLiftTest, ARecycleWithNoBoxInHandDoesNothingAndLeavesNoLock) {
  LoadStack(2);
  panel->ReycleBoxAni();
  EXPECT_FALSE(panel->isReycleBoxTop);
  // The call has to leave before it counts, or an empty press would shift which later recycle
  // shows an advertisement.
  EXPECT_EQ(DataMgr::playerData.ClickBtnReycleBoxCount, 0);
}

TEST_F(BoxLiftTest, ResetLocksStopsAnInterruptedLiftSoInputReturns) {
  LoadStack(2);
  TapBox(BoxAt(0));
  // Stops 0.3 seconds into a 1.5 second lift, while the sequence still holds the lock.
  Wait(0.3f);
  ASSERT_TRUE(panel->isPlayBoxAni);
  panel->ResetLocks();
  EXPECT_FALSE(panel->isPlayBoxAni);
  EXPECT_FALSE(panel->IsLiftRunning());
  EXPECT_TRUE(panel->list_UpItem.empty());
  EXPECT_FALSE(DataMgr::curSeleteBox_Click);
  EXPECT_FALSE(DataMgr::curSeleteDish_Click);
  // Longer than what was left of the lift, so a sequence that was only paused would show itself.
  Wait(2);
  EXPECT_FALSE(panel->isPlayBoxAni);  // the stopped sequence does not come back
  // Input works again: a box can be chosen.
  TapBox(BoxAt(1));
  EXPECT_EQ(DataMgr::curSeleteBox_Click.get(), &BoxAt(1));
}

TEST_F(BoxLiftTest, ARecycleWaitingForItsAdvertisementDoesNothingOnceTheLevelIsGone) {
  LoadStack(2);
  TapBox(BoxAt(0));
  Wait(1.6f);
  // An odd count makes this recycle wait for an advertisement.
  DataMgr::playerData.ClickBtnReycleBoxCount = 1;
  panel->ReycleBoxAni();
  ASSERT_TRUE(sdk->CurrentAd());
  panel->ResetLocks();  // the player left the level meanwhile
  // A second stack with a box in hand gives the old request something to act on: if it were still
  // alive, it would put this new box back.
  LoadStack(2);
  TapBox(BoxAt(1));
  // Lets the new lift finish, so the closing advertisement does not meet a lock that would hide a
  // late recycle.
  Wait(1.6f);
  sdk->CloseAd();
  Frames(2);
  EXPECT_FALSE(panel->IsRecycleRunning());
  EXPECT_EQ(DataMgr::curSeleteBox_Click.get(), &BoxAt(1));
}

}  // namespace
