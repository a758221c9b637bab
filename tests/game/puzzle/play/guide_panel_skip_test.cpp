// A tutorial overlay whose dish, cell or drag target is missing ends itself at once instead
// of pointing the hand at nothing.
#include <gtest/gtest.h>

#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

TEST(GuidePanelSkip, OverlaysWithoutTheirAnchorsEndAtOnce) {
  for (const char* overlay : {"UIGuidePanel", "UIGuidePanel2"}) {
    SCOPED_TRACE(overlay);
    Harness h;
    h.Run("frames 3");
    DataMgr::list_create_Dish.clear();
    DataMgr::list_allDragModePutInTips.clear();
    DataMgr::isPlayingGuide = true;
    UIManager::Instance()->OpenUI(overlay, nullptr, true);
    h.Run("frames 2");
    EXPECT_FALSE(DataMgr::isPlayingGuide);
    EXPECT_FALSE(UIManager::Instance()->GetUIIsOpened(overlay));
  }
}

}  // namespace
