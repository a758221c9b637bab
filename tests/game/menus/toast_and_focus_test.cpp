// The toast plate fitting its text, and the focus check keeping an action that waits for the network.
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/core/net_work_manager.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_tips.h"
#include "game/core/ui_tips_manager.h"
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

// A toast too long for one line (a long path, a list of reasons) wraps within the screen: the
// plate stays inside it and every line is drawn; a short one keeps to one line.
TEST_F(ToastAndFocusTest, ALongToastWrapsWithinTheScreen) {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  engine::Screen::Set(540, 960, engine::Screen::dpi());
  h.Run("frames 1");
  const std::string longText =
      "保存失败：/home/designer/projects/lunchbox/assets/Data/Level1234.txt could not be written, "
      "record 3: a press on the food sushi2 part 2 (71) does not grab it on the 9:16 screen";
  UITipsManager::Instance->ShowTips(longText, 1);
  h.Run("frames 1");
  auto* screen = dynamic_cast<engine::RectTransform*>(&tips().transform());
  const float screenWidth = screen->rect().width;
  EXPECT_LE(tips().recttipBg->sizeDelta.x, screenWidth);
  EXPECT_LE(tips().recttxtTips->sizeDelta.x + UITips::kPlatePaddingX, screenWidth);
  const engine::TextLayout layout = tips().txtTips->Layout();
  EXPECT_GT(layout.lineCount, 1);
  EXPECT_LE(layout.width, tips().recttxtTips->sizeDelta.x + 0.5f);
  size_t characters = 0;  // no line is cut off: every character has its place
  for (unsigned char c : longText) characters += (c & 0xC0) != 0x80;
  EXPECT_EQ(layout.places.size(), characters);
  EXPECT_FLOAT_EQ(tips().recttipBg->sizeDelta.y, tips().txtTips->preferredHeight() + UITips::kPlatePaddingY);

  UITipsManager::Instance->ShowTips("NO ADS!", 1);
  EXPECT_EQ(tips().txtTips->Layout().lineCount, 1);
  EXPECT_FLOAT_EQ(tips().recttipBg->sizeDelta.x, tips().txtTips->preferredWidth() + UITips::kPlatePaddingX);
  engine::Screen::Set(width, height, engine::Screen::dpi());
}

TEST_F(ToastAndFocusTest, FocusCheckKeepsAnActionAlreadyWaiting) {
  int ran = 0;
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  NetWorkManager::Instance->OpenUINoNetwork([&] { ++ran; });
  h.Run("focus lost\nfocus gained\nonline true\nwait 1\ntap UINoNetwork/BG/btnTryAgain");
  EXPECT_EQ(ran, 1);
}

}  // namespace
