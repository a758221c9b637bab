// The toast plate fitting its text, and the focus check keeping an action that waits for the network.
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "game/core/net_work_manager.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_tips_manager.h"
#include "game/menus/ui_tips.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

class ToastAndFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Run("frames 2");
    // The first toast only makes the toast screen; later ones show at once.
    UITipsManager::Instance->ShowTips("warm up", 0.1f);
    h.Run("wait 2");
  }
  void TearDown() override {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  }
  UITips& tips() { return *UITipsManager::Instance->uiTips; }
  Harness h;
};

TEST_F(ToastAndFocusTest, ASecondToastReplacesTheFirstAndThePlateFitsIt) {
  UITipsManager::Instance->ShowTips("NO ADS!", 1);
  h.Run("wait 0.5");
  UITipsManager::Instance->ShowTips("A much longer toast text", 1);
  EXPECT_EQ(tips().txtTips->text, "A much longer toast text");
  EXPECT_FLOAT_EQ(tips().recttxtTips->localPosition().y, 0);
  EXPECT_FLOAT_EQ(tips().recttipBg->sizeDelta.x, tips().txtTips->preferredWidth() + UITips::kPlatePaddingX);
  EXPECT_FLOAT_EQ(tips().recttipBg->sizeDelta.y, tips().txtTips->preferredHeight() + UITips::kPlatePaddingY);
}

TEST_F(ToastAndFocusTest, FocusCheckKeepsAnActionAlreadyWaiting) {
  int ran = 0;
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  NetWorkManager::Instance->OpenUINoNetwork([&] { ++ran; });
  h.Run("focus lost\nfocus gained\nonline true\nwait 1\ntap UINoNetwork/BG/btnTryAgain");
  EXPECT_EQ(ran, 1);
}

}  // namespace
