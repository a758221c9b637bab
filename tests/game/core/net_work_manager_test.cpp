// The connectivity check on the real game: the no-network dialog and the action it holds.
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "game/core/net_work_manager.h"
#include "support/harness.h"

using testing_support::Harness;

namespace {

class NetWorkManagerGameTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Reachability is set through a static call, not kept in the Harness object, so it is put back
    // here, which also covers a test that a failed assertion ends early.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  }
};

TEST_F(NetWorkManagerGameTest, FocusCheckKeepsTheActionThatIsWaiting) {
  Harness h;
  h.Run("frames 30\nonline false");
  ASSERT_TRUE(NetWorkManager::Instance);
  int runs = 0;
  NetWorkManager::Instance->OpenUINoNetwork([&] { ++runs; });
  // The dialog is already open and the game still offline when focus returns; UINoNetwork must be
  // listed once, above UIStart.
  std::string out = h.Output("frames 2\nfocus lost\nfocus gained\nframes 2\nprint-screens");
  EXPECT_EQ(out, "UINoNetwork active\nUIStart active\n");
  // A count of 0 would mean the focus check replaced the waiting action.
  h.Run("online true\nframes 40\ntap UINoNetwork/BG/btnTryAgain\nframes 1");
  EXPECT_EQ(runs, 1) << "the gate's action survives the focus check";
}

TEST_F(NetWorkManagerGameTest, TryAgainWhileStillOfflineKeepsTheDialogAndTheAction) {
  Harness h;
  h.Run("frames 30\nonline false");
  int runs = 0;
  NetWorkManager::Instance->OpenUINoNetwork([&] { ++runs; });
  // This tap comes while still offline, so it must not use up the action that the later tap runs.
  h.Run("frames 40\ntap UINoNetwork/BG/btnTryAgain\nframes 40");
  EXPECT_EQ(runs, 0);
  EXPECT_NE(h.Output("print-screens").find("UINoNetwork active"), std::string::npos);
  h.Run("online true\ntap UINoNetwork/BG/btnTryAgain\nframes 1");
  EXPECT_EQ(runs, 1);
}

}  // namespace
