// The advertising-id line of both settings panels, and the small advertising-id panel's copy
// button, deletion entry and deleted state.
#include <gtest/gtest.h>

#include <string>

#include "app/driver/inspect.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "game/core/data_mgr.h"
#include "game/menus/adid_line.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

const std::string kSdkId = "a1b2c3d4-0000-4000-8000-5e1f00000001";  // the simulated SDK's answer

class SettingAdidTest : public ::testing::TestWithParam<const char*> {};

// The SDK answers half a second after start-up: the panel opens before that.
TEST_P(SettingAdidTest, ShowsAPlaceholderUntilTheSdkTellsTheId) {
  const std::string screen = GetParam();
  Harness h;
  h.Run("frames 2");
  DataMgr::adid = std::string();  // as in a fresh process
  h.Run("open " + screen);
  EXPECT_EQ(h.Output("print " + screen + ".txtADID"), screen + ".txtADID: " + adid_line::kPending + "\n");
  h.Run("wait 0.6");
  EXPECT_EQ(h.Output("print " + screen + ".txtADID"), screen + ".txtADID: ADID:" + kSdkId + "\n");
}

TEST_P(SettingAdidTest, ADeletedAccountShowsNoIdAndNoDeletion) {
  const std::string screen = GetParam();
  Harness h;
  h.Run("frames 2");
  DataMgr::playerData.isDeletedAccount = true;
  h.Run("open " + screen + "\nwait 0.6");
  for (const char* field : {".txtADID", ".btnADID", ".btnDelete"})
    EXPECT_FALSE(driver::FindObject(screen + field).activeSelf()) << field;
}

INSTANTIATE_TEST_SUITE_P(Panels, SettingAdidTest, ::testing::Values("UISettingADID", "UISetting"));

TEST(SettingAdidPanel, CopiesTheIdAndLeadsToTheDeletionWarning) {
  Harness h;
  h.Run("wait 0.6\nopen UISettingADID\nwait 0.5\ntap UISettingADID.btnADID");
  EXPECT_EQ(engine::Application::clipboard(), kSdkId);
  h.Run("tap UISettingADID.btnDelete\nframes 2\nexpect UIWarning.btnyes active");
}

}  // namespace
