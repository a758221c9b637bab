// The driver against the real game: what a tester sees through the script commands.
#include <gtest/gtest.h>

#include <fstream>

#include "app/driver/inspect.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/menus/ui_start.h"
#include "support/harness.h"

using testing_support::Harness;

TEST(DriverGameTest, FreshStartAsksForBannerAndStartUpStateAndReportsTheOpening) {
  Harness h;
  std::string sdk = h.Output("frames 120\nprint-sdk");
  // The closing newline makes the match cover the whole argument list, not just its beginning.
  EXPECT_NE(sdk.find("CreateBanner 320 50 false 0 0\n"), std::string::npos) << sdk;
  EXPECT_NE(sdk.find("GetInitState proxy(QuarnelBridgeListener)\n"), std::string::npos) << sdk;
  EXPECT_NE(sdk.find(R"(Event "CUSTOM" "OpenGame" "1")"), std::string::npos) << sdk;
  std::string save = h.Output("print-save");
  EXPECT_NE(save.find(R"("isFirstLoading":false)"), std::string::npos) << save;
}

TEST(DriverGameTest, AustrianGermanDeviceStartsInGerman) {
  auto dir = testing_support::MakeTempDir("lunchbox-sdkconfig");
  // The file is written and closed before the Harness starts, because the locale has to be in
  // place when the game first picks its language.
  std::ofstream(dir / "sdk.json") << R"({ "locale": "de-AT" })";
  driver::HostOptions options;
  options.sdkConfig = (dir / "sdk.json").string();
  Harness h(options);
  std::string save = h.Output("frames 2\nprint-save");
  // A locale with a region must still select the plain language: de-AT ends as language 6.
  EXPECT_NE(save.find(R"("curLanguage":6)"), std::string::npos) << save;
  std::filesystem::remove_all(dir);
}

TEST(DriverGameTest, SdkCommandsScriptTheSimulatedSdk) {
  Harness h;
  h.Run("frames 2\nsdk organic false");
  // SimulatedSdk reports a missing advertisement as std::logic_error and a bad setting as
  // std::invalid_argument; a script must see both as CommandError.
  EXPECT_THROW(h.Run("sdk close-ad"), driver::CommandError);  // no advertisement is showing
  EXPECT_THROW(h.Run("sdk no-such-setting 1"), driver::CommandError);
}

// Plays two launches in one process over the same data directory. The first host lives in its own
// block, so it is gone before the second one starts.
TEST(DriverGameTest, ScriptsFirstLineSeesTheLoadedRecord) {
  auto dir = testing_support::MakeTempDir("lunchbox-second-launch");
  driver::HostOptions options;
  options.dataDir = dir.string();
  {
    driver::GameHost first(options);
    std::ostringstream quiet;
    // A temporary Driver with its own stream runs the first launch's two frames, keeping their
    // output out of the text checked below.
    driver::Driver(quiet).Frames(2);
    DataMgr::playerData.curLanguage = 6;
    ASSERT_TRUE(DataMgr::SavePlayerData());
  }
  // playerData is static and outlives the first host. Without this reset the 6 would still be in
  // memory, and the test would pass even if nothing had been read from disk.
  DataMgr::playerData = PlayerData{};  // a new process starts from the defaults
  driver::GameHost second(options);
  std::ostringstream out;
  driver::Driver d(out);
  // The script has no frames command, so the record must already be loaded by the time RunScript
  // reaches its first line.
  std::istringstream script("print-save\n");
  ASSERT_EQ(d.RunScript(script), 0) << out.str();
  EXPECT_NE(out.str().find(R"("curLanguage":6)"), std::string::npos) << out.str();
  std::filesystem::remove_all(dir);
}

TEST(DriverGameTest, ScreenFieldPathsNameTheScreensDeclaredObjects) {
  Harness h;
  h.Run("frames 2");
  // Stops the test here if the screen is absent, since at() on the next line would throw instead.
  ASSERT_TRUE(UIManager::Instance()->uis.count("UIStart"));
  auto* start = dynamic_cast<UIStart*>(UIManager::Instance()->uis.at("UIStart").get());
  ASSERT_NE(start, nullptr);
  // Compares addresses: the field path must lead to the very object the screen holds, not to
  // another of the same name.
  EXPECT_EQ(&driver::FindObject("UIStart.btnStart"), &start->btnStart->gameObject());
  EXPECT_EQ(h.Output("print UIStart.txtCoin"), "UIStart.txtCoin: " + start->txtCoin->text + "\n");
}

// Screens that find their parts by path declare them too, so scripts can name them by field.
TEST(DriverGameTest, ShopAndLevelPassButtonsAreNamedByTheirFields) {
  Harness h;
  h.Run("frames 2\nopen UIShop main\nopen UILevelPass\nframes 1");
  // Each pair is a field path and the full object path it must equal. They go straight to
  // FindObject, so "Scroll View" needs no quotes as it would in a script line. Field and object
  // names may differ, as itemBrainCoin and ItemBrainCoin do.
  const std::pair<const char*, const char*> parts[] = {
      {"UIShop.btnReturn", "UIShop/BG/Top/btnReturn"},
      {"UIShop.btnHome", "UIShop/BG/Top/btnHome"},
      {"UIShop.btnVip", "UIShop/BG/Scroll View/Viewport/trsGrid/trsVip/btnVip"},
      {"UIShop.itemBrainCoin", "UIShop/BG/Scroll View/Viewport/trsGrid/trsItemBrainGrid/ItemBrainCoin"},
      {"UILevelPass.btnNext", "UILevelPass/Content/BG/btnNext"},
      {"UILevelPass.btnAd", "UILevelPass/Content/BG/btnAd"},
      {"UILevelPass.btnRestart", "UILevelPass/Content/BG/btnRestart"},
      {"UILevelPass.btnHome", "UILevelPass/btnHome"},
      {"UILevelPass.btnNoAds", "UILevelPass/btnNoAds"},
      {"UILevelPass.btnBrainpower", "UILevelPass/btnBrainpower"},
  };
  for (auto [field, path] : parts) EXPECT_EQ(&driver::FindObject(field), &driver::FindObject(path)) << field;
}

TEST(DriverGameTest, PrintStateTellsLevelStateModeAndFoods) {
  Harness h;
  // With no level started the counts are 0/0, box and dish are none and kind is -1. The whole line
  // is compared, so a change to the print-state format has to be made here too.
  EXPECT_EQ(
      h.Output("frames 2\nprint-state"),
      "level 1 state Start mode click foods 0/0 box none dish none kind -1 step 0 undo 0 sequences none\n");
}

TEST(DriverGameTest, TypeEntersTextIntoAnInputFieldAsAUserWould) {
  Harness h;
  h.Run("frames 2");
  auto* root = engine::CreateUIObject("Form");
  auto* fieldObject = engine::CreateUIObject("Name", &root->transform());
  auto* label = engine::CreateUIObject("Text", &fieldObject->transform());
  auto* field = fieldObject->AddComponent<engine::InputField>();
  // The text component sits on a child object, so the field has to be pointed at it.
  field->textComponent = label->AddComponent<engine::Text>();
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& text) { ended = text; });
  // Everything after the path is the text, spaces included: the field receives "Lunch Lover", and
  // the end of the edit is what fills ended.
  h.Run("type Form/Name Lunch Lover");
  EXPECT_EQ(ended, "Lunch Lover");
  EXPECT_EQ(h.Output("print Form/Name"), "Form/Name: Lunch Lover\n");
  // Form exists but has no InputField, and the command doesn't search its children for one.
  EXPECT_THROW(h.Run("type Form Nope"), driver::CommandError);
}
