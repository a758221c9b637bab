// The first level's tutorial hand loops cleanly for as long as the player waits: a bobbing
// step comes back to where it started every cycle, and the slide across the cells plays again
// and again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/ui_manager.h"
#include "game/puzzle/play/ui_game.h"
#include "game/puzzle/play/ui_guide_panel.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Where the hand went during a stretch of frames.
struct Span {
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minY = std::numeric_limits<float>::max(), maxY = std::numeric_limits<float>::lowest();
};

class GuideHandLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Run("frames 3\ntap UIStart/btnStart\nwait 3");
    panel = UIGame::Current() ? UIGame::Current()->uiGuidePanel.get() : nullptr;
  }
  Span Watch(int frames) {
    Span s;
    for (int i = 0; i < frames; ++i) {
      h.Run("frames 1");
      const engine::Vector3 p = panel->Guide->localPosition();
      s.minX = std::min(s.minX, p.x), s.maxX = std::max(s.maxX, p.x);
      s.minY = std::min(s.minY, p.y), s.maxY = std::max(s.maxY, p.y);
    }
    return s;
  }
  Harness h;
  UIGuidePanel* panel = nullptr;
};

TEST_F(GuideHandLoopTest, TheBobbingHandIsWhereItWasAfterAHundredSeconds) {
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->Guide);
  const Span first = Watch(120);  // one 2-second cycle
  EXPECT_NEAR(first.maxY, panel->firstPos.y, 0.5f);
  EXPECT_NEAR(first.maxY - first.minY, 100, 2);
  h.Run("wait 98");
  const Span later = Watch(120);
  EXPECT_NEAR(later.maxY, first.maxY, 0.5f);
  EXPECT_NEAR(later.minY, first.minY, 0.5f);
  EXPECT_NEAR(later.minX, first.minX, 0.5f);
  EXPECT_NEAR(later.maxX, first.maxX, 0.5f);
}

TEST_F(GuideHandLoopTest, TheSlideAcrossTheCellsKeepsPlaying) {
  ASSERT_NE(panel, nullptr);
  panel->StopSecond();
  panel->PlayThirdly();
  const float way =
      std::hypot(panel->thirdlyEndPos.x - panel->secondPos.x, panel->thirdlyEndPos.y - panel->secondPos.y);
  ASSERT_GT(way, 50);
  for (int cycle : {0, 5, 30}) {
    SCOPED_TRACE(cycle);
    if (cycle > 0) h.Run("wait " + std::to_string(cycle * 2 - 2));
    const Span s = Watch(120);  // one slide and its pause
    const float covered = std::hypot(s.maxX - s.minX, s.maxY - s.minY);
    EXPECT_NEAR(covered, way, way / 60 + 1);  // the last frame of a slide may start the next
    EXPECT_NEAR(std::min(s.minX, s.maxX), std::min(panel->secondPos.x, panel->thirdlyEndPos.x), 0.5f);
  }
}

}  // namespace
