#include "game/online/gm_entry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backend_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/online/ui_gm_entry.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

// A canvas with the hidden area and an inactive dialog template, built as a template would.
class GMEntryScreenTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    GMEntry::isGMMode = false;
    server.On("sdk", "api/gm.php?act=entry", [](const BackendServer::Request& r) {
      // Accepts one code with 1 and refuses others with -1. The request's t is sent back because
      // the client drops an answer that does not echo it.
      return Json{{"code", r.Value("code") == "letmein" ? 1 : -1}, {"t", r.Value("t")}};
    });
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* area = engine::GameObject::Create("gm", &canvas->transform());
    area->AddComponent<engine::Image>();
    auto* button = area->AddComponent<engine::Button>();
    auto* dialogTemplate = engine::GameObject::Create("UIGMEntry", &canvas->transform());
    // The dialog's parts are found by name, so these names and their nesting have to stay as they
    // are.
    for (const char* path : {"bg", "mask"}) engine::GameObject::Create(path, &dialogTemplate->transform());
    auto* bg = dialogTemplate->transform().Find("bg");
    engine::GameObject::Create("input", bg)->AddComponent<engine::InputField>();
    engine::GameObject::Create("submitBtn", bg)->AddComponent<engine::Button>();
    dialogTemplate->transform().Find("mask")->gameObject().AddComponent<engine::Button>();
    // Made inactive before UIGMEntry is added, so the template itself does not start up as an open
    // dialog.
    dialogTemplate->SetActive(false);
    auto* dialog = dialogTemplate->AddComponent<UIGMEntry>();
    entry = area->AddComponent<GMEntry>();
    entry->btn = button;
    entry->uiGMEntry = dialog;
    entry->SetOnCallback([this](bool on) { toggles.push_back(on); });
    Frame(0.0f);  // starts the components; tap times stay whole seconds
  }
  std::vector<UIGMEntry*> Dialogs() {
    std::vector<UIGMEntry*> open;
    // The search passes over inactive objects, so the template is not counted among the open
    // dialogs.
    for (auto* d : engine::FindObjectsOfType<UIGMEntry>()) open.push_back(d);
    return open;
  }
  void Tap(float after) {
    // Time moves first, so `after` is the gap between the previous tap and this one.
    engine.Tick(after);
    entry->btn->onClick.Invoke();
  }
  GMEntry* entry = nullptr;
  std::vector<bool> toggles;
};

TEST_F(GMEntryScreenTest, SevenQuickTapsOpenTheDialogAndAnAcceptedCodeSwitchesTheModeOn) {
  Tap(5.0f);  // a slow first tap starts the run
  // These make six taps with the first. The whole run takes over 14 seconds, so the limit applies
  // to each gap and not to the run.
  for (int i = 0; i < 5; ++i) Tap(2.9f);
  EXPECT_TRUE(Dialogs().empty());
  Tap(2.9f);  // the seventh tap
  ASSERT_EQ(Dialogs().size(), 1u);
  UIGMEntry* dialog = Dialogs()[0];
  // Gives the new dialog a frame to start, so its buttons are connected before they are used.
  Frame(0.01f);
  dialog->input->SetText("letmein");
  dialog->submitBtn->onClick.Invoke();
  Settle();
  EXPECT_TRUE(GMEntry::isGMMode);
  EXPECT_EQ(toggles, std::vector<bool>{true});
  EXPECT_TRUE(Dialogs().empty());
  Tap(10.0f);  // now one tap toggles at once
  EXPECT_EQ(toggles, (std::vector<bool>{true, true}));
  GMEntry::isGMMode = false;
}

TEST_F(GMEntryScreenTest, ASlowTapStartsAgainARefusedCodeClosesAndSoDoesATapOnTheBackground) {
  Tap(5.0f);
  for (int i = 0; i < 5; ++i) Tap(1.0f);
  Tap(3.0f);  // exactly 3 seconds: counting starts again
  EXPECT_TRUE(Dialogs().empty());
  for (int i = 0; i < 6; ++i) Tap(1.0f);
  ASSERT_EQ(Dialogs().size(), 1u);
  Frame(0.01f);
  Dialogs()[0]->submitBtn->onClick.Invoke();  // an empty code is sent as it is
  Settle();
  EXPECT_EQ(server.LogOf("api/gm.php?act=entry").at(0).Value("code"), "");
  EXPECT_EQ(toggles, std::vector<bool>{false});
  EXPECT_FALSE(GMEntry::isGMMode);
  for (int i = 0; i < 7; ++i) Tap(1.0f);  // the first, after the wait, starts a run
  ASSERT_EQ(Dialogs().size(), 1u);
  Frame(0.01f);
  Dialogs()[0]->mask->onClick.Invoke();  // a tap on the background closes it, sending nothing
  Frame(0.01f);
  Settle();
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(server.CountOf("api/gm.php?act=entry"), 1u);
  EXPECT_EQ(toggles, std::vector<bool>{false});
  for (int i = 0; i < 7; ++i) Tap(1.0f);  // closed while its code is on the way: the answer does nothing
  ASSERT_EQ(Dialogs().size(), 1u);
  Frame(0.01f);
  Dialogs()[0]->input->SetText("letmein");
  Dialogs()[0]->submitBtn->onClick.Invoke();
  Dialogs()[0]->mask->onClick.Invoke();
  // The answer reaches the client before the frame that takes the closed dialog away.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Settle();
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(server.CountOf("api/gm.php?act=entry"), 2u);
  EXPECT_EQ(toggles, std::vector<bool>{false});
  EXPECT_FALSE(GMEntry::isGMMode);
}

TEST_F(GMEntryScreenTest, AnAnswerThatDoesNotEchoTheRequestLeavesTheDialogOpenForAnotherTry) {
  for (int i = 0; i < 7; ++i) Tap(1.0f);
  ASSERT_EQ(Dialogs().size(), 1u);
  Frame(0.01f);
  BackendServer::Fault wrongEcho;
  wrongEcho.wrongEcho = true;
  // The fault is used up by one request, so the second try gets a proper answer.
  server.AddFault("api/gm.php?act=entry", wrongEcho);
  Dialogs()[0]->input->SetText("letmein");
  Dialogs()[0]->submitBtn->onClick.Invoke();
  Settle();
  ASSERT_EQ(Dialogs().size(), 1u);
  // An answer that cannot be matched is neither a yes nor a no, so the callback stays silent.
  EXPECT_TRUE(toggles.empty());
  Dialogs()[0]->submitBtn->onClick.Invoke();  // the same code again, answered properly
  Settle();
  EXPECT_EQ(server.CountOf("api/gm.php?act=entry"), 2u);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(toggles, std::vector<bool>{true});
  GMEntry::isGMMode = false;
}

}  // namespace
