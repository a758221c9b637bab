// The retired editor in its own scene: boxes and foods at the origin, its older record layout
// written to and read from a folder of its own.
#include "game/puzzle/editor/game_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/ui/image.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/editor/editor_level_files.h"
#include "game/puzzle/play/obj_items.h"
#include "support/file_text.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;

// Both prefixes end in a slash, so a control's name can be appended directly to form the full
// scene path that the harness commands take.
const std::string kTop = "UIRoot/MainCanvas/TopBar/";
const std::string kPalette = "UIRoot/MainCanvas/ObjCreate/";

class RetiredEditorTest : public ::testing::Test {
 protected:
  // The delete switch is a static that outlives each test's scene, so it is cleared before the
  // harness starts a new one. The assert at the end is fatal, and googletest then skips the test
  // body, so no test runs with a null editor.
  void SetUp() override {
    GameEditor::editor_isDelete = false;  // as in a fresh run
    driver::HostOptions options;
    options.scene = "Scenes/RetiredEditor";
    h = std::make_unique<Harness>(options);
    h->Run("frames 2");
    editor = engine::FindObjectOfType<GameEditor>();
    ASSERT_NE(editor, nullptr);
  }
  // Builds the path from the harness's data folder without asking the editor, which lets the first
  // test check GameEditor::LevelFilePath against it.
  fs::path File(int n) const {
    return h->dataDir() / "RetiredEditor" / ("Level" + std::to_string(n) + ".txt");
  }
  // The print command answers with the path, a colon, the text and a newline, so expected toasts
  // carry all of these.
  std::string Toast() { return h->Output("print UIRoot/MainCanvas/UITips/txtTips"); }
  void Tap(const std::string& path) { h->Run("tap " + path); }
  void TapBox(int i) { Tap(kPalette + "boxitems/boxContent/box" + std::to_string(i)); }
  // The food buttons sit under the items tab, so that tab is opened first unless it is already
  // chosen. TapBox has no such step; tests place their boxes before their foods, while the box tab
  // is still showing.
  void TapFood(int i) {
    if (editor->isSelectType != 1) Tap(kPalette + "btnobjitem");
    Tap(kPalette + "objitems/objitemsContent/food" + std::to_string(i));
  }
  void Level(int n) { h->Run("type " + kTop + "txtLevel " + std::to_string(n)); }

  std::unique_ptr<Harness> h;
  // Not owned. SetUp looks it up once, and the test that restarts the harness does not use it
  // afterwards.
  GameEditor* editor = nullptr;
};

TEST_F(RetiredEditorTest, StartsOnLevelOneOfItsOwnFolderWithoutAHomeScreen) {
  EXPECT_TRUE(DataMgr::isEditorLevel);
  EXPECT_EQ(editor->level, 1);
  EXPECT_EQ(Toast(), "UIRoot/MainCanvas/UITips/txtTips: 这个关卡没有数据不能读取，请配置关卡\n");
  EXPECT_EQ(GameEditor::LevelFilePath(3), File(3).string());
  EXPECT_TRUE(editor->game->children().empty());
  EXPECT_FALSE(editor->isHadLevelData);
}

TEST_F(RetiredEditorTest, PaletteObjectsSitAtTheOriginAndSaveWritesTheOlderLayout) {
  TapBox(0);
  TapBox(0);  // a second box on top of the first, at the same place
  ASSERT_EQ(DataMgr::list_create_Box.size(), 2u);
  EXPECT_EQ(DataMgr::list_create_Box[0]->transform().localPosition(),
            DataMgr::list_create_Box[1]->transform().localPosition());
  // The two orders are opposite: the list keeps creation order, so the second box is at index 1,
  // while among the siblings it comes first.
  EXPECT_EQ(&editor->game->children().front()->gameObject(), &DataMgr::list_create_Box[1]->gameObject())
      << "the newest box stands first among its siblings";
  TapFood(0);
  ASSERT_EQ(DataMgr::list_create_Foods.size(), 1u);
  ObjItems& food = *DataMgr::list_create_Foods[0];
  EXPECT_EQ(food.transform().parent(), editor->game.get());
  EXPECT_EQ(food.transform().localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(food.transform().localScale(), engine::Vector3(1, 1, 1));
  // Only the transform is changed, so the 0.5 expected in the file shows that saving takes the
  // scale from the placed object.
  food.transform().SetLocalScale({0.5f, 0.5f, 0.5f});

  Tap(kTop + "btnSave");
  // The expected indexes come from the editor's own lists, so the test does not depend on which
  // index the first box or food carries.
  const int box = editor->list_box_ObjItems[0]->data.index,
            kind = editor->list_objItem_ObjItems[0]->data.index;
  const std::string written = testing_support::FileText(File(1));
  // A record is type, index, scale as x|y|z, and the permanent flag. Boxes come before foods, and
  // "$\n" stands between records but not after the last. No position is written.
  EXPECT_EQ(written, "0," + std::to_string(box) + ",1|1|1,0$\n0," + std::to_string(box) + ",1|1|1,0$\n1," +
                         std::to_string(kind) + ",0.5|0.5|0.5,0");
  EXPECT_FALSE(fs::exists(editor_files::LevelFilePath(1) + ".bak")) << "the current levels are not touched";

  // Read back and saved again: the same bytes.
  Level(2);
  // Level 2 has no file, so moving to it empties the scene. What appears on returning to level 1
  // must therefore have come from the file.
  EXPECT_TRUE(editor->game->children().empty());
  Level(1);
  EXPECT_TRUE(editor->isHadLevelData);
  ASSERT_EQ(DataMgr::list_create_Box.size(), 2u);
  ASSERT_EQ(DataMgr::list_create_Foods.size(), 1u);
  EXPECT_EQ(DataMgr::list_create_Foods[0]->data.scale, engine::Vector3(0.5f, 0.5f, 0.5f));
  Tap(kTop + "btnSave");
  EXPECT_EQ(testing_support::FileText(File(1)), written);
}

TEST_F(RetiredEditorTest, SaveRefusesALevelWithoutABoxOrAFood) {
  // With neither a box nor a food placed, the box message is the one shown, so the box check comes
  // first.
  Tap(kTop + "btnSave");
  EXPECT_EQ(Toast(), "UIRoot/MainCanvas/UITips/txtTips: 保存数据失败，不能没有盒子\n");
  TapBox(0);
  Tap(kTop + "btnSave");
  EXPECT_EQ(Toast(), "UIRoot/MainCanvas/UITips/txtTips: 保存数据失败，不能没有物件\n");
  EXPECT_FALSE(fs::exists(File(1)));
}

TEST_F(RetiredEditorTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
  TapBox(0);
  TapFood(0);
  Tap(kTop + "btnSave");
  const std::string saved = testing_support::FileText(File(1));
  // The extra food makes the scene differ from the saved file; otherwise a wrongly replaced file
  // would have the same bytes and go unnoticed.
  TapFood(0);
  engine::Files::FailWritesForTests(3);
  Tap(kTop + "btnSave");
  // Cleared straight after the Save, before any expectation, so the injected failures do not carry
  // over into later writes.
  engine::Files::ClearWriteFailuresForTests();
  EXPECT_EQ(Toast(), "UIRoot/MainCanvas/UITips/txtTips: " + std::string(editor_files::kSaveFailedToast) +
                         File(1).string() + "\n");
  EXPECT_EQ(testing_support::FileText(File(1)), saved);
}

// As the current editor: a file it cannot read is refused with a toast, and the first Save over
// it only asks; the second replaces it.
TEST_F(RetiredEditorTest, SaveAsksBeforeReplacingAFileItCouldNotRead) {
  // Nothing has been saved yet, and an ofstream does not create missing folders.
  fs::create_directories(File(4).parent_path());
  // Two fields fit neither the four-field nor the seven-field layout. The file has to exist before
  // Level(4), because switching level is what reads it.
  std::ofstream(File(4), std::ios::binary) << "0,1";
  Level(4);
  // rfind with position 0 is a starts-with test, so the toast may go on after the fixed wording.
  EXPECT_EQ(Toast().rfind("UIRoot/MainCanvas/UITips/txtTips: " + std::string(editor_files::kBadFileToast), 0),
            0u)
      << Toast();
  TapBox(0);
  TapFood(0);
  Tap(kTop + "btnSave");
  EXPECT_EQ(Toast(),
            "UIRoot/MainCanvas/UITips/txtTips: " + std::string(editor_files::kAskReplaceToast) + "\n");
  EXPECT_EQ(testing_support::FileText(File(4)), "0,1");
  Tap(kTop + "btnSave");
  EXPECT_TRUE(GameEditor::ReadOldRecords(testing_support::FileText(File(4))).has_value());
}

// Temporaries that interrupted saves left in its folder go when the editor starts.
TEST_F(RetiredEditorTest, StaleTemporariesOfItsFolderGoAtStart) {
  fs::create_directories(File(2).parent_path());
  const fs::path stale = File(2).string() + ".tmp-99-1";
  std::ofstream(stale) << "x";
  // SetUp has already started the editor once, so the planted file can only be met by a second
  // start.
  h->Restart();
  h->Run("frames 2");
  EXPECT_FALSE(fs::exists(stale));
}

TEST_F(RetiredEditorTest, SwitchesAndLevelArrows) {
  Tap(kTop + "btnDelete");
  EXPECT_TRUE(GameEditor::editor_isDelete);
  EXPECT_EQ(editor->imgDelete->color, engine::Color(0.9f, 0.25f, 0.2f, 1));
  Tap(kTop + "btnFinish");
  EXPECT_EQ(GameEditor::isSelectNormal, 1);
  Tap(kTop + "btnLevelRight");  // a new level turns the delete switch off and reads the file
  EXPECT_EQ(editor->level, 2);
  EXPECT_FALSE(GameEditor::editor_isDelete);
  EXPECT_EQ(GameEditor::isSelectNormal, 1) << "a level without a file leaves the switches";
  Tap(kTop + "btnLevelLeft");
  // The first press goes from level 2 to 1; the second finds the lowest level and stays there.
  Tap(kTop + "btnLevelLeft");
  EXPECT_EQ(editor->level, 1);
}

// The tabs and the normal-or-finish pair in a row: each press against the state it leaves, a
// press of the one already chosen changing nothing.
TEST_F(RetiredEditorTest, TabsAndNormalOrFinishFollowTheirPresses) {
  // Tells the highlight by a red part below 0.5, without fixing the exact colour. A missing image
  // counts as not green.
  const auto green = [](const engine::Ref<engine::Image>& image) { return image && image->color.r < 0.5f; };
  // The rows run in order on one editor, so each expectation builds on the presses before it:
  // btnFinish expects tab 0 because btnbox was pressed earlier.
  const struct {
    const char* press;
    int tab;     // isSelectType: 0 boxes, 1 items
    int normal;  // isSelectNormal: 0 normal, 1 finish
  } steps[] = {
      {"ObjCreate/btnobjitem", 1, 0}, {"ObjCreate/btnobjitem", 1, 0}, {"ObjCreate/btnbox", 0, 0},
      {"ObjCreate/btnbox", 0, 0},     {"TopBar/btnFinish", 0, 1},     {"TopBar/btnFinish", 0, 1},
      {"TopBar/btnNormal", 0, 0},     {"TopBar/btnNormal", 0, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.press);
    Tap("UIRoot/MainCanvas/" + std::string(step.press));
    EXPECT_EQ(editor->isSelectType, step.tab);
    EXPECT_EQ(green(editor->btnBox_image), step.tab == 0);
    EXPECT_EQ(green(editor->btnObjitem_image), step.tab == 1);
    EXPECT_EQ(editor->boxitems->activeSelf(), step.tab == 0);
    EXPECT_EQ(editor->objitems->activeSelf(), step.tab == 1);
    EXPECT_EQ(GameEditor::isSelectNormal, step.normal);
    EXPECT_EQ(green(editor->imgNormal), step.normal == 0);
    EXPECT_EQ(green(editor->imgFinish), step.normal == 1);
  }
}

// Needs no scene, since reading and writing records are static functions working on text alone.
TEST(RetiredEditorLayoutTest, ReadsItsOwnRecordsAndTheFirstLayoutsSevenFields) {
  struct Case {
    const char* what;
    const char* text;
    bool read;
    size_t records;
  } cases[] = {
      {"own layout", "0,1,1|1|1,0$\n1,71,0.5|0.5|0.5,1", true, 2},
      {"first layout", "0,1,x,x,x,1.5|1.5|1.5,0$1,71,,,,0.5|0.5|0.5,1$", true, 2},
      {"empty", "", true, 0},
      {"three fields", "0,1,1|1|1$", false, 0},
      {"bad vector", "0,1,1|1,0", false, 0},
      {"bad number", "0,x,1|1|1,0", false, 0},
  };
  // In the seven-field layout the scale is the sixth field and the flag the seventh; the three
  // between index and scale may be "x" or empty. A closing "$" adds no record, and the newline
  // after "$" is optional. Empty text is a successful read of zero records, unlike malformed text,
  // which gives no value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto records = GameEditor::ReadOldRecords(c.text);
    // Fatal because the lines below dereference the result; a mismatch ends the whole test, not
    // just this case.
    ASSERT_EQ(records.has_value(), c.read);
    if (!c.read) continue;
    ASSERT_EQ(records->size(), c.records);
    // Both two-record texts agree on everything checked here. Their first scales differ, 1 against
    // 1.5, so only the second record's scale is compared.
    if (c.records == 2) {
      EXPECT_EQ((*records)[0].type, itemType::box);
      EXPECT_EQ((*records)[1].type, itemType::food);
      EXPECT_EQ((*records)[1].index, 71);
      EXPECT_EQ((*records)[1].scale, engine::Vector3(0.5f, 0.5f, 0.5f));
      EXPECT_TRUE((*records)[1].ispermanent);
      EXPECT_FALSE((*records)[0].ispermanent);
    }
  }
  auto own = GameEditor::ReadOldRecords("0,1,1|1|1,0$\n1,71,0.5|0.5|0.5,1");
  // Halves must come out as "0.5" without padding zeros, and no "$" may follow the last record,
  // for the text to match.
  EXPECT_EQ(GameEditor::WriteOldRecords(*own), "0,1,1|1|1,0$\n1,71,0.5|0.5|0.5,1");
}

}  // namespace
