/*
 * Checks what UIGame::Read builds from a level text: the objects made at home and in play, their
 * records and parents, the text chosen for a level, and the outcome when that text is invalid. The
 * fixture needs no canvas, camera or panel, just a temporary data folder, an SDK class on the Java
 * bridge and bare anchors. Read leaves its results in DataMgr's static members, which Reset puts
 * back at both ends of a test. Log messages and SDK events are gathered in two lists that the
 * tests inspect.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/temp_folder.h"
#include "game/core/data_mgr.h"
#include "game/online/quarnel_app.h"
#include "game/puzzle/levels/level_text.h"
#include "game/puzzle/models/model_kit.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"

using engine::GameObject;
namespace java = engine::java;

namespace {

// The bridge handler captures nothing and finds the running test's event list through this
// pointer, which is null between tests.
std::vector<std::string>* g_events = nullptr;

// The engine is held by value, so it exists before SetUp creates objects and is still there when
// TearDown drops them.
class UIGameReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(dir.path());
    engine::Log::SetEchoEnabled(false);
    hook = engine::Log::AddHook([this](engine::LogType type, const std::string& message, const std::string&) {
      // Plain log lines are left out, so the list holds warnings and anything more serious.
      if (type != engine::LogType::Log) logged.push_back(message);
    });
    java::JavaClassDefinition sdk;
    sdk.name = QuarnelSDK::QuarnelApp::kBridgeClass;
    sdk.statics.Add<std::string, std::string, std::string>(
        "Event", [](std::string kind, std::string name, std::string value) {
          // An event is kept as one string, "kind name value", which lets a test compare whole
          // sequences at once.
          g_events->push_back(kind + " " + name + " " + value);
        });
    g_events = &events;
    java::RegisterClass(std::move(sdk));
    RegisterModelKit();
    Reset();
    game = GameObject::Create("UIGame")->AddComponent<UIGame>();
    for (auto* anchor :
         {&game->gameArea, &game->boxPoint, &game->foodslider, &game->foodTray, &game->greenTips})
      *anchor = &GameObject::Create("anchor")->transform();
  }
  void TearDown() override {
    Reset();
    java::UnregisterClass(QuarnelSDK::QuarnelApp::kBridgeClass);
    g_events = nullptr;
    engine::Log::RemoveHook(hook);
    engine::Log::SetEchoEnabled(true);
    engine::DataFolder::Reset();
  }
  // Leaves the game at home in click mode, so a test that wants dishes and foods has to set
  // GamePlaying before it calls Read.
  static void Reset() {
    DataMgr::playerData = PlayerData{};
    DataMgr::playerData.EnterHightestLevel = 1000;  // no entry analytics unless a test asks
    DataMgr::curLevel = 1;
    DataMgr::showIntADS = true;
    DataMgr::isOrganic = true;
    DataMgr::gameState = GameState::Start;
    DataMgr::modetype = modeType::clickmode;
    DataMgr::list_create_Box.clear();
    DataMgr::list_create_Foods.clear();
    DataMgr::list_create_Dish.clear();
    DataMgr::dic_create_Foods.clear();
    DataMgr::list_allDragModePutInTips.clear();
    DataMgr::dic_curDragModePutInSequenceIndexObj.clear();
    DataMgr::list_allPermanent.clear();
  }
  bool Logged(const std::string& part) const {
    return std::any_of(logged.begin(), logged.end(),
                       [&](auto& m) { return m.find(part) != std::string::npos; });
  }

  TempFolder dir;
  engine::Engine engine;
  UIGame* game = nullptr;
  int hook = 0;
  std::vector<std::string> logged, events;
};

TEST_F(UIGameReadTest, AtHomeOnlyTheBoxesAreBuilt) {
  game->Read(1);
  ASSERT_EQ(DataMgr::list_create_Box.size(), 1u);
  EXPECT_TRUE(DataMgr::list_create_Dish.empty());
  EXPECT_TRUE(DataMgr::list_create_Foods.empty());
  ObjItems& box = *DataMgr::list_create_Box[0];
  EXPECT_EQ(box.transform().parent(), game->boxPoint.get());
  EXPECT_FALSE(box.gameObject().activeSelf());
  EXPECT_EQ(box.data.Height, 4);
}

TEST_F(UIGameReadTest, PlayingBuildsEveryObjectWithItsRecord) {
  DataMgr::gameState = GameState::GamePlaying;
  game->Read(1);
  // The same text is parsed separately to give the expected records.
  auto records = ReadLevelText(*engine::Resources::LoadText("Data/Level1")).records;
  ASSERT_EQ(DataMgr::list_create_Box.size(), 1u);
  ASSERT_EQ(DataMgr::list_create_Dish.size(), 2u);
  ASSERT_EQ(DataMgr::list_create_Foods.size(), 6u);
  // Foods are grouped by id; the four with 71 and the two with 45 make up the six.
  EXPECT_EQ(DataMgr::dic_create_Foods[71].size(), 4u);
  EXPECT_EQ(DataMgr::dic_create_Foods[45].size(), 2u);
  // One box and two dishes come first in the text, so the first food is record 3.
  EXPECT_EQ(DataMgr::list_create_Foods[0]->data, records[3]);
  EXPECT_EQ(DataMgr::list_create_Foods[0]->transform().parent(), game->gameArea.get());
  EXPECT_FALSE(DataMgr::list_create_Foods[0]->gameObject().activeSelf());
  EXPECT_EQ(DataMgr::modetype, modeType::clickmode);

  // Reading again cleans the previous level first.
  game->Read(1);
  // A second read that merely added to the lists would give 12.
  EXPECT_EQ(DataMgr::list_create_Foods.size(), 6u);
  // The objects of the first read are gone from the tree after a frame. What remains here is 2
  // dishes and 6 foods, as the box hangs under boxPoint.
  engine.Tick(0.016f);
  EXPECT_EQ(game->gameArea->childCount(), 2 + 6);
}

TEST_F(UIGameReadTest, DragModeTargetsAreListedByStep) {
  DataMgr::gameState = GameState::GamePlaying;
  DataMgr::curLevel = 11;  // real level 25
  game->Read(11);
  EXPECT_EQ(DataMgr::modetype, modeType::Dragmode);
  EXPECT_EQ(DataMgr::list_allDragModePutInTips.size(), 4u);
  EXPECT_EQ(DataMgr::dic_curDragModePutInSequenceIndexObj[1].size(), 2u);
}

TEST_F(UIGameReadTest, LevelOneReadsText1000WhileInterstitialsAreOff) {
  EXPECT_EQ(UIGame::LevelTextPath(1), "Data/Level1");
  EXPECT_EQ(UIGame::LevelTextPath(2), "Data/Level27");
  DataMgr::showIntADS = false;
  EXPECT_EQ(UIGame::LevelTextPath(1), "Data/Level1000");
  // The switch changes the text of level 1 alone; level 2 maps to 27 either way.
  EXPECT_EQ(UIGame::LevelTextPath(2), "Data/Level27");
}

TEST_F(UIGameReadTest, AnInvalidTextCountsAsMissing) {
  DataMgr::gameState = GameState::GamePlaying;
  // Differs from the mode Reset leaves, so the check below can tell an untouched mode from a
  // rewritten one.
  DataMgr::modetype = modeType::Dragmode;
  // The second record breaks off after three fields, and that rejects the whole text: no box is
  // built from the first record either.
  engine::Resources::RegisterText("Data/Level1",
                                  "0,0,1,0,1|1|1,0|0|0,0|0|0,0,0,5,4,0,0|0|0,0,0,-1,-1$\n0,1,999$");
  game->Read(1);
  EXPECT_TRUE(DataMgr::list_create_Box.empty());
  EXPECT_EQ(DataMgr::modetype, modeType::Dragmode);  // unchanged
  EXPECT_TRUE(Logged("Data/Level1"));
  EXPECT_TRUE(Logged("no level data"));
  engine::Resources::Clear();
}

TEST_F(UIGameReadTest, EntryAnalyticsOnlyTheFirstTime) {
  DataMgr::playerData.EnterHightestLevel = 0;
  DataMgr::playerData.UnlockHightestLevel = 2;
  DataMgr::curLevel = 2;  // real level 27
  DataMgr::isOrganic = false;
  game->Read(2);
  EXPECT_EQ(DataMgr::playerData.EnterHightestLevel, 2);
  // The custom event's name carries both numbers, the play level in two digits (02) and the number
  // of its text (L27).
  EXPECT_EQ(events, (std::vector<std::string>{"LEVEL 2|0|1 ENTER", "LEVEL L27|0|1 ENTER",
                                              "CUSTOM P-level02L27-Enter " + DataMgr::GetVer()}));
  events.clear();
  // The highest entered level is now 2, so entering level 2 again is no longer a first time.
  game->Read(2);
  EXPECT_TRUE(events.empty());
}

}  // namespace
