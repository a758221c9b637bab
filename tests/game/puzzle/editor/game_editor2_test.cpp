// The level editor in its own scene, driven as a designer would: palette, switches, Save.
#include "game/puzzle/editor/game_editor2.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/layers.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/editor/delete_panel.h"
#include "game/puzzle/editor/editor_level_files.h"
#include "game/puzzle/levels/level_check.h"
#include "game/puzzle/levels/level_text.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/obj_items.h"
#include "game/tables/box_config.h"
#include "game/tables/food_config.h"
#include "support/file_text.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;

// Binary mode keeps the bytes as given, with no newline translation, since the tests compare files
// byte for byte. The temporary stream closes at the end of the statement, so the file is complete
// on return.
void Write(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

const std::string kPalette = "UIRoot/MainCanvas/ObjCreate/";
const std::string kTop = "UIRoot/MainCanvas/TopBar/";

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    levels = testing_support::MakeTempDir("editor-levels");
    for (const char* name : {"Level1.txt", "Level25.txt"})
      fs::copy_file(fs::path(LUNCHBOX_ASSET_DIR) / "Data" / name, levels / name);
  }
  void TearDown() override {
    h.reset();
    editor_files::SetLevelFolder("");
    fs::remove_all(levels);
  }
  void Open() {
    driver::HostOptions options;
    options.scene = "editor";
    options.levelDir = levels.string();
    h = std::make_unique<Harness>(options);
    h->Run("frames 3");
    editor = GameEditor2::Instance.get();
    ASSERT_NE(editor, nullptr);
  }
  void Tap(const std::string& path) { h->Run("tap " + path + "\nframes 1"); }
  void Level(int n) { h->Run("type " + kTop + "txtLevel " + std::to_string(n) + "\nframes 1"); }
  // The palette button that makes this box or food.
  int BoxButton(int boxId) const {
    for (size_t i = 0; i < editor->list_box_Objs.size(); ++i)
      if (editor->list_box_Objs[i]->data.index == boxId) return static_cast<int>(i);
    ADD_FAILURE() << "no box " << boxId;
    return 0;
  }
  int ItemButton(int foodId) const {
    for (size_t i = 0; i < editor->list_item_Objs.size(); ++i)
      if (editor->list_item_Objs[i]->data.index == foodId) return static_cast<int>(i);
    ADD_FAILURE() << "no food " << foodId;
    return 0;
  }
  void TapBox(int boxId) {
    if (editor->isSelectType != 0) Tap(kPalette + "btnbox");
    Tap(kPalette + "boxobjs/boxContent/box" + std::to_string(BoxButton(boxId)));
  }
  void TapFood(int foodId) {
    if (editor->isSelectType != 1) Tap(kPalette + "btnobjitem");
    Tap(kPalette + "itemobjs/itemContent/item" + std::to_string(ItemButton(foodId)));
  }
  std::string LastToast() const { return editor->toasts().empty() ? "" : editor->toasts().back(); }
  bool LastToastStartsWith(const char* start) const { return LastToast().rfind(start, 0) == 0; }
  // Save, and once more past a warning (the checker's reasons, a file it could not read).
  void SaveAnyway() {
    Tap(kTop + "btnSave");
    if (!LastToastStartsWith(GameEditor2::kSavedToast)) Tap(kTop + "btnSave");
    ASSERT_TRUE(LastToastStartsWith(GameEditor2::kSavedToast)) << LastToast();
  }
  void CopyShipped(int n) {
    const std::string name = "Level" + std::to_string(n) + ".txt";
    fs::copy_file(fs::path(LUNCHBOX_ASSET_DIR) / "Data" / name, levels / name,
                  fs::copy_options::overwrite_existing);
  }

  fs::path levels;
  std::unique_ptr<Harness> h;
  GameEditor2* editor = nullptr;
};

TEST_F(EditorTest, StartsEditingLevelOneInItsOwnDataFolder) {
  Open();
  EXPECT_EQ(editor->isSelectEditor, 0);
  EXPECT_EQ(editor->level, 1);
  EXPECT_TRUE(DataMgr::isEditorLevel);
  EXPECT_EQ(DataMgr::list_create_Box.size(), 1u);
  EXPECT_EQ(DataMgr::list_create_Foods.size(), 6u);
  EXPECT_TRUE(editor->toasts().empty());
  // The editor keeps its data in a subfolder, apart from the player's own, and the start screen of
  // the game is not opened.
  EXPECT_EQ(engine::DataFolder::Path(), (h->dataDir() / "editor").string());
  EXPECT_EQ(h->Output("print-screens").find("UIStart"), std::string::npos);
}

TEST_F(EditorTest, ClickAndDragFixturesRoundTripByteForByte) {
  Open();
  for (int n : {1, 25}) {
    SCOPED_TRACE(n);
    const std::string original = testing_support::FileText(levels / ("Level" + std::to_string(n) + ".txt"));
    Level(n);
    ASSERT_TRUE(editor->toasts().empty() || editor->toasts().back().rfind(GameEditor2::kSavedToast, 0) == 0)
        << LastToast();
    Tap(kTop + "btnSave");
    EXPECT_EQ(LastToast(),
              GameEditor2::kSavedToast + (levels / ("Level" + std::to_string(n) + ".txt")).string());
    EXPECT_EQ(testing_support::FileText(levels / ("Level" + std::to_string(n) + ".txt")), original);
    // An unchanged Save writes nothing, not even the .bak.
    EXPECT_FALSE(fs::exists(levels / ("Level" + std::to_string(n) + ".txt.bak")));
  }
}

// Walks through the refusals in the order a designer would meet them: no file, no box, no food,
// wrong mode, saving in play. Each step relies on the state the one before left.
TEST_F(EditorTest, RefusalsShowTheirToasts) {
  Open();
  Level(7);  // no file
  EXPECT_EQ(LastToast(), editor_files::kNoFileToast);
  Tap(kTop + "btnSave");
  EXPECT_EQ(LastToast(), editor_files::kNoBoxToast);
  TapBox(1);
  Tap(kTop + "btnSave");
  EXPECT_EQ(LastToast(), editor_files::kNoFoodToast);
  // None of the refused saves may leave a file behind.
  EXPECT_FALSE(fs::exists(levels / "Level7.txt"));

  Level(25);  // a drag-mode file, opened from the field: the editor follows its mode
  EXPECT_EQ(DataMgr::modetype, modeType::Dragmode);
  Tap(kTop + "btnClick");  // the mode switch reads it again and refuses it
  EXPECT_EQ(LastToast(), GameEditor2::kOtherModeToast);
  // The refused level is not left half loaded: its boxes are gone from the lists.
  EXPECT_TRUE(DataMgr::list_create_Box.empty());

  Tap(kTop + "btnPlay");
  Tap(kTop + "btnSave");
  EXPECT_EQ(LastToast(), GameEditor2::kSaveInPlayToast);
}

TEST_F(EditorTest, SaveAsksBeforeReplacingAFileItCouldNotRead) {
  // Must be written before the editor opens level 4. The text cannot be read as a level, which is
  // different from having no file.
  Write(levels / "Level4.txt", "0,0,1,broken$");
  Open();
  Level(4);
  EXPECT_EQ(LastToast().rfind(GameEditor2::kBadFileToast, 0), 0u) << LastToast();
  TapBox(1);
  TapFood(71);
  Tap(kTop + "btnSave");
  // The first press only asks and leaves the file alone. The second press saves, and the
  // unreadable text is kept in the .bak, so nothing is lost.
  EXPECT_EQ(LastToast(), GameEditor2::kAskReplaceToast);
  EXPECT_EQ(testing_support::FileText(levels / "Level4.txt"), "0,0,1,broken$");
  Tap(kTop + "btnSave");
  EXPECT_EQ(LastToast().rfind(GameEditor2::kSavedToast, 0), 0u);
  EXPECT_EQ(testing_support::FileText(levels / "Level4.txt.bak"), "0,0,1,broken$");
  EXPECT_TRUE(ReadLevelText(testing_support::FileText(levels / "Level4.txt")).ok());
}

// A write that fails leaves the level file as it was and says so with the toast both editors use.
TEST_F(EditorTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
  Open();
  const fs::path file = levels / "Level1.txt";
  const std::string original = testing_support::FileText(file);
  TapFood(71);
  Tap(kTop + "btnSave");  // the checker's warning: no solution with the seventh food
  ASSERT_EQ(LastToast().rfind(GameEditor2::kCheckFailedToast, 0), 0u) << LastToast();
  engine::Files::FailWritesForTests(3);
  Tap(kTop + "btnSave");
  engine::Files::ClearWriteFailuresForTests();
  EXPECT_EQ(LastToast(), editor_files::kSaveFailedToast + file.string());
  EXPECT_EQ(testing_support::FileText(file), original);
}

// The field always shows the level that Save writes: a refused number does not stay in it.
TEST_F(EditorTest, LevelFieldAndArrows) {
  Open();
  struct Case {
    const char* text;
    int level;
  } cases[] = {{"0", 1}, {"-3", 1}, {"25", 25}, {"abc", 25}, {"10000", 25}, {"", 25}, {"1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    editor->txtLevel->SetText(c.text);
    h->Run("frames 1");
    EXPECT_EQ(editor->level, c.level);
    EXPECT_EQ(editor->txtLevel->text(), std::to_string(c.level));
  }
  Tap(kTop + "btnLevelLeft");
  EXPECT_EQ(editor->level, 1);
  Tap(kTop + "btnLevelRight");
  EXPECT_EQ(editor->level, 2);
  EXPECT_EQ(editor->txtLevel->text(), "2");

  // Typed key by key, as a designer types: "10000" stops at the highest level, and the field
  // says so when the edit ends; a leading "-" may still become "-3".
  const struct {
    const char* keys;
    int level;
  } typed[] = {{"-3", 1}, {"", 1}, {"10000", 1000}};
  for (const auto& t : typed) {
    SCOPED_TRACE(t.keys);
    engine::InputField& field = *editor->txtLevel;
    field.ActivateInputField();
    while (!field.text().empty()) field.Type("\b");
    for (const char* k = t.keys; *k; ++k) field.Type(std::string(1, *k));
    field.DeactivateInputField();
    h->Run("frames 1");
    EXPECT_EQ(editor->level, t.level);
    EXPECT_EQ(field.text(), std::to_string(t.level));
  }
  TapBox(1);
  TapFood(71);
  SaveAnyway();
  EXPECT_EQ(LastToast(), GameEditor2::kSavedToast + (levels / "Level1000.txt").string());
}

// Each box of one family sits half a box height above the one below: with height s, the second is
// at y0 + 0.5 s and the third at y0 + 1.0 s.
TEST_F(EditorTest, BoxesStackByFamilyOrReplaceTheStack) {
  Open();
  // Level 9 has no file, so the stack starts empty.
  Level(9);
  TapBox(25);
  const float y0 = DataMgr::list_create_Box[0]->transform().localPosition().y;
  TapBox(26);  // one family: stacks
  ASSERT_EQ(DataMgr::list_create_Box.size(), 2u);
  const float s = DataMgr::list_create_Box[1]->data.scale.y;
  EXPECT_NEAR(DataMgr::list_create_Box[1]->transform().localPosition().y, y0 + s * 0.5f, 1e-4f);
  for (auto& box : DataMgr::list_create_Box) {
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(box->transform().localPosition().z, 1);
  }
  TapBox(25);
  ASSERT_EQ(DataMgr::list_create_Box.size(), 3u);
  EXPECT_NEAR(DataMgr::list_create_Box[2]->transform().localPosition().y, y0 + s * 1.0f, 1e-4f);
  TapBox(27);  // another model: replaces the stack
  ASSERT_EQ(DataMgr::list_create_Box.size(), 1u);
  // The list alone could be reset while the old boxes stayed in the scene; counting the children
  // shows that they really left.
  EXPECT_EQ(editor->boxPoint->children().size(), 1u);
  EXPECT_FLOAT_EQ(DataMgr::list_create_Box[0]->transform().localPosition().z, 0);
  TapBox(27);
  EXPECT_EQ(DataMgr::list_create_Box.size(), 2u);
}

// Follows the lists, the per-kind maps and the positions together while foods are added and
// removed, since all of them must agree.
TEST_F(EditorTest, FoodsGetADishPerKindAndAreLaidOutOnIt) {
  Open();
  Level(9);
  TapFood(71);
  ASSERT_EQ(DataMgr::list_create_Dish.size(), 1u);
  ObjItems& dish = *DataMgr::list_create_Dish[0];
  EXPECT_EQ(dish.data.type, itemType::dish);
  EXPECT_EQ(dish.gameObject().layer(), engine::LayerMask::NameToLayer("Dish"));
  // The palette's foods go on the hot-dog wrapper, one row of two slots.
  ASSERT_EQ(dish.gameObject().GetComponent<DishItems>()->row, 1);
  ASSERT_EQ(dish.gameObject().GetComponent<DishItems>()->col, 2);
  const float Z = dish.transform().localScale().z;
  auto pos = [](size_t i) { return DataMgr::list_create_Foods[i]->transform().localPosition(); };
  // The two slots are at -Z/4 and Z/4. The first food takes the left one at once, the second the
  // right, and the third goes back to the left, A/4 higher.
  EXPECT_NEAR(pos(0).x, -Z / 4, 1e-4f);  // a single food is not centred
  EXPECT_NEAR(pos(0).y, 0.1f, 1e-4f);
  TapFood(71);
  EXPECT_NEAR(pos(1).x, Z / 4, 1e-4f);
  TapFood(71);
  const float A = DataMgr::list_create_Foods[0]->transform().localScale().y;
  EXPECT_NEAR(pos(2).x, -Z / 4, 1e-4f);
  EXPECT_NEAR(pos(2).y, 0.1f + A / 4, 1e-4f);
  // Adding to the pile must not move the foods already placed.
  EXPECT_NEAR(pos(0).y, 0.1f, 1e-4f);

  // Each new kind opens a dish 1.5 to the right of the last, so three kinds stand at 0, 1.5 and
  // 3.0, and the rightmost value follows the last dish.
  TapFood(45);
  TapFood(72);
  ASSERT_EQ(DataMgr::list_create_Dish.size(), 3u);
  EXPECT_FLOAT_EQ(DataMgr::list_create_Dish[1]->transform().localPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(DataMgr::list_create_Dish[2]->transform().localPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(DataMgr::rightmostDish_x_Click, 3.0f);

  // Deleting the last food of a kind takes its dish; the others close up.
  ObjItems* only45 = DataMgr::dic_create_Foods[45].front().get();
  // The pointer must not be used after this call. The frame that follows lets the removal finish
  // before the lists are checked.
  editor->DeleteObj(only45);
  h->Run("frames 1");
  ASSERT_EQ(DataMgr::list_create_Dish.size(), 2u);
  EXPECT_FLOAT_EQ(DataMgr::dic_create_dish[71]->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(DataMgr::dic_create_dish[72]->transform().localPosition().x, 1.5f);
  EXPECT_EQ(DataMgr::dic_create_Foods.count(45), 0u);
  // Three foods of kind 71 and one of kind 72 remain of the five.
  EXPECT_EQ(DataMgr::list_create_Foods.size(), 4u);
}

// The switches in a row, each press against the state it leaves: a press of the switch already
// on does nothing, and in play the click or drag switch does nothing either.
TEST_F(EditorTest, TabsStatesAndModeSwitchesFollowTheirPresses) {
  Open();
  // A red part below 0.5 counts as lit. A missing image counts as not lit, so a lost reference
  // fails the row in which it should be lit.
  const auto green = [](const engine::Ref<engine::Image>& image) { return image && image->color.r < 0.5f; };
  const struct {
    const char* press;
    int tab;    // isSelectType: 0 boxes, 1 items
    int state;  // isSelectEditor: 0 editing, 1 play
    modeType mode;
  } steps[] = {
      {"ObjCreate/btnobjitem", 1, 0, modeType::clickmode},
      {"ObjCreate/btnobjitem", 1, 0, modeType::clickmode},
      {"ObjCreate/btnbox", 0, 0, modeType::clickmode},
      {"TopBar/btnDrag", 0, 0, modeType::Dragmode},
      {"TopBar/btnDrag", 0, 0, modeType::Dragmode},
      {"TopBar/btnClick", 0, 0, modeType::clickmode},
      {"TopBar/btnPlay", 0, 1, modeType::clickmode},
      {"TopBar/btnDrag", 0, 1, modeType::clickmode},
      {"TopBar/btnPlay", 0, 1, modeType::clickmode},
      {"TopBar/btnEditor", 0, 0, modeType::clickmode},
  };
  // Each row starts from the state the previous one left, so the rows cannot be reordered on their
  // own. Every step checks all the switches, which also catches a press that disturbs an unrelated
  // one.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.press);
    Tap("UIRoot/MainCanvas/" + std::string(step.press));
    EXPECT_EQ(editor->isSelectType, step.tab);
    EXPECT_EQ(green(editor->btnBox_image), step.tab == 0);
    EXPECT_EQ(green(editor->btnitem_image), step.tab == 1);
    EXPECT_EQ(editor->boxobjs->activeSelf(), step.tab == 0);
    EXPECT_EQ(editor->itemobjs->activeSelf(), step.tab == 1);
    EXPECT_EQ(editor->isSelectEditor, step.state);
    EXPECT_EQ(green(editor->btnEditor_image), step.state == 0);
    EXPECT_EQ(green(editor->btnPlay_image), step.state == 1);
    EXPECT_EQ(editor->ObjCreate->gameObject().activeSelf(), step.state == 0);
    EXPECT_EQ(DataMgr::modetype, step.mode);
    EXPECT_EQ(green(editor->btnDrag_image), step.mode == modeType::Dragmode);
    EXPECT_EQ(green(editor->btnClick_image), step.mode == modeType::clickmode);
  }
}

TEST_F(EditorTest, PaletteIsOffInPlayAndWhileDeleting) {
  Open();
  Level(9);
  Tap(kTop + "btnDelete");
  EXPECT_TRUE(editor->isDelete);
  EXPECT_TRUE(editor->deletePanel->gameObject().activeSelf());
  // The palette is still on screen while deleting, so the tap lands, but no box may come of it.
  TapBox(1);
  EXPECT_TRUE(DataMgr::list_create_Box.empty());
  Tap(kTop + "btnDelete");
  EXPECT_FALSE(editor->deletePanel->gameObject().activeSelf());
  // In play the palette is hidden and cannot be tapped, so the methods are called directly to show
  // that they refuse by themselves.
  editor->BtnPlay();
  editor->BoxCreate(0);
  editor->ItemCreate(0);
  EXPECT_TRUE(DataMgr::list_create_Box.empty());
  EXPECT_TRUE(DataMgr::list_create_Foods.empty());
}

TEST_F(EditorTest, DeleteOverlayTakesTheObjectUnderThePointer) {
  Open();
  Level(9);
  TapBox(1);
  TapFood(71);
  Tap(kTop + "btnDelete");
  // Drops the depth, because the pointer needs just the two screen coordinates.
  auto screenOf = [](const engine::Vector3& world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return engine::Vector2(s.x, s.y);
  };
  // The food is on "Default" and is taken; its dish, on "Dish" while it holds a food, is not.
  ObjItems* food = DataMgr::list_create_Foods[0].get();
  const engine::Vector2 onFood = screenOf(food->transform().position());
  EXPECT_EQ(DeletePanel::PickAt(onFood), food);
  // After asking what would be picked, the same point is pressed for real, so the overlay's own
  // path to the deletion is covered too.
  engine::Input::SimulatePointerDown(onFood);
  h->Run("frames 1");
  engine::Input::SimulatePointerUp(onFood);
  h->Run("frames 2");
  EXPECT_TRUE(DataMgr::list_create_Foods.empty());
  // The food was the last of its kind, so its dish goes with it although the dish itself could not
  // be picked.
  EXPECT_TRUE(DataMgr::list_create_Dish.empty());

  ObjItems* box = DataMgr::list_create_Box[0].get();
  EXPECT_EQ(DeletePanel::PickAt(screenOf(box->transform().position())), box);
  editor->DeleteObj(box);
  h->Run("frames 1");
  EXPECT_TRUE(DataMgr::list_create_Box.empty());
}

// A level made from the palette through the driver, saved, checked, then test-played.
TEST_F(EditorTest, PaletteLevelIsSavedCheckedAndTestPlayedToTheWinToast) {
  Open();
  // Level 12 has no file, so what is saved comes wholly from the taps below: one box and six foods
  // of one kind.
  Level(12);
  TapBox(1);
  for (int i = 0; i < 6; ++i) TapFood(71);
  Tap(kTop + "btnSave");
  ASSERT_EQ(LastToast().rfind(GameEditor2::kSavedToast, 0), 0u) << LastToast();
  const std::string text = testing_support::FileText(levels / "Level12.txt");
  // The saved text is checked, not the objects in the editor, so writing and reading back are both
  // covered.
  LevelCheckReport report = CheckLevelText(text, 0);
  EXPECT_TRUE(report.ok()) << report.Summary();

  Tap(kTop + "btnPlay");
  EXPECT_EQ(editor->isSelectEditor, 1);
  // Entering play must bring all six foods along, or the run below would play a different level.
  EXPECT_EQ(DataMgr::list_create_Foods.size(), 6u);
  h->Run("autoplay");
  EXPECT_EQ(LastToast(), GameEditor2::kWinToast);
  // The last toast alone would not show a win announced twice, so the win toasts are counted.
  int wins = 0;
  for (auto& t : editor->toasts()) wins += t == GameEditor2::kWinToast;
  EXPECT_EQ(wins, 1);
}

// The editor plays on the play scene's stage: a lifted box comes down where the game puts it,
// clear of the food slider, so every shipped level plays to its win toast, those of two boxes
// or more with boxes swapped by the editor's own recycle button.
TEST_F(EditorTest, EveryShippedLevelTestPlaysToTheWinToast) {
  std::vector<int> shipped;
  int multiBox = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(LUNCHBOX_ASSET_DIR) / "Data")) {
    const LevelFileName name = ParseLevelFileName(entry.path().filename().string());
    if (!name.number) continue;
    const LevelTextResult read = ReadLevelText(testing_support::FileText(entry.path()));
    int boxes = 0;
    for (const ItemsData& r : read.records) boxes += r.type == itemType::box && !r.ispermanent;
    multiBox += boxes >= 2;
    shipped.push_back(*name.number);
  }
  ASSERT_GE(multiBox, 10);
  for (int n : shipped) CopyShipped(n);
  Open();
  for (int n : shipped) {
    SCOPED_TRACE("level " + std::to_string(n));
    Level(n);
    Tap(kTop + "btnPlay");
    ASSERT_EQ(editor->isSelectEditor, 1);
    const size_t before = editor->toasts().size();
    h->Run("autoplay");
    ASSERT_GT(editor->toasts().size(), before);
    EXPECT_EQ(LastToast(), GameEditor2::kWinToast);
    Tap(kTop + "btnEditor");
  }
  // Recycles in test-play show no interstitial and report nothing.
  const std::string sdk = h->Output("print-sdk");
  for (const char* call : {"Interstitial", "Event"}) EXPECT_EQ(sdk.find(call), std::string::npos) << sdk;
}

// The .bak holds the file as it stood when the level was opened, through every later Save of
// it; a Save that changes nothing writes nothing.
TEST_F(EditorTest, BakKeepsTheOpenedFileThroughLaterSaves) {
  CopyShipped(7);
  Open();
  const fs::path file = levels / "Level7.txt", bak = levels / "Level7.txt.bak";
  const std::string original = testing_support::FileText(file);
  Level(7);
  ASSERT_EQ(DataMgr::list_create_Box.size(), 2u);
  TapBox(27);  // replaces the two-box stack
  TapFood(71);
  SaveAnyway();
  const std::string first = testing_support::FileText(file);
  EXPECT_NE(first, original);
  EXPECT_EQ(testing_support::FileText(bak), original);
  TapFood(71);
  SaveAnyway();
  EXPECT_NE(testing_support::FileText(file), first);
  EXPECT_EQ(testing_support::FileText(bak), original);
  // Test-play and back read the file again; the level stays opened as it was.
  Tap(kTop + "btnPlay");
  Tap(kTop + "btnEditor");
  TapFood(72);
  SaveAnyway();
  EXPECT_EQ(testing_support::FileText(bak), original);

  // Unchanged: the file is not written (its time stays) and the .bak stays.
  const auto written = fs::last_write_time(file);
  fs::remove(bak);
  Tap(kTop + "btnSave");
  EXPECT_TRUE(LastToastStartsWith(GameEditor2::kSavedToast)) << LastToast();
  EXPECT_EQ(fs::last_write_time(file), written);
  EXPECT_FALSE(fs::exists(bak));

  // Opened anew (another level and back): the .bak then takes the file as it stands.
  const std::string saved = testing_support::FileText(file);
  Level(1);
  Level(7);
  TapFood(71);
  SaveAnyway();
  EXPECT_EQ(testing_support::FileText(bak), saved);
}

// A damaged file kept as the .bak stays there however often the level is saved.
TEST_F(EditorTest, ADamagedFileKeptAsBakSurvivesLaterSaves) {
  Write(levels / "Level4.txt", "0,0,1,broken$");
  Open();
  Level(4);
  TapBox(1);
  TapFood(71);
  for (int i = 0; i < 3; ++i) {
    TapFood(72);
    SaveAnyway();
    EXPECT_EQ(testing_support::FileText(levels / "Level4.txt.bak"), "0,0,1,broken$");
  }
}

// Save runs the level checker: a level the game could not finish is not written without a word;
// the next Save writes it anyway.
TEST_F(EditorTest, SaveWarnsWithTheCheckersReasonsAndTheNextSaveWrites) {
  Open();
  Level(30);
  Tap(kTop + "btnDrag");
  TapBox(22);
  TapFood(71);
  Tap(kTop + "btnSave");
  EXPECT_TRUE(LastToastStartsWith(GameEditor2::kCheckFailedToast)) << LastToast();
  EXPECT_NE(LastToast().find("targets"), std::string::npos) << LastToast();
  EXPECT_FALSE(fs::exists(levels / "Level30.txt"));
  EXPECT_TRUE(DataMgr::isEditorLevel);  // the checker's stage leaves the editor as it was
  Tap(kTop + "btnSave");
  EXPECT_EQ(LastToast(), GameEditor2::kSavedToast + (levels / "Level30.txt").string());
  EXPECT_EQ(ReadLevelText(testing_support::FileText(levels / "Level30.txt")).records.front().modeTpye,
            modeType::Dragmode);
}

// Every palette button yields a record the checker accepts: a one-box level with that food
// saves without a warning (foods laid across their box keep their turn).
TEST_F(EditorTest, EveryPaletteFoodMakesALevelTheCheckerAccepts) {
  // Each food in the first box of a shipped click-mode level that holds it.
  std::map<int, int> boxFor;
  for (const auto& entry : fs::directory_iterator(fs::path(LUNCHBOX_ASSET_DIR) / "Data")) {
    const LevelTextResult read = ReadLevelText(testing_support::FileText(entry.path()));
    if (read.records.empty() || read.records.front().modeTpye != modeType::clickmode) continue;
    for (const ItemsData& r : read.records)
      if (r.type == itemType::food) boxFor.emplace(r.index, read.records.front().index);
  }
  Open();
  const size_t n = editor->list_item_Objs.size();
  ASSERT_GT(n, 30u);
  for (size_t i = 0; i < n; ++i) {
    const ItemsData& sample = editor->list_item_Objs[i]->data;
    SCOPED_TRACE("food " + std::to_string(sample.index));
    ASSERT_TRUE(boxFor.count(sample.index));
    Level(200 + static_cast<int>(i));
    TapBox(boxFor[sample.index]);
    TapFood(sample.index);
    Tap(kTop + "btnSave");
    EXPECT_TRUE(LastToastStartsWith(GameEditor2::kSavedToast)) << LastToast();
    const std::string text = testing_support::FileText(levels / ("Level" + std::to_string(200 + i) + ".txt"));
    EXPECT_TRUE(CheckLevelText(text, 0).ok()) << CheckLevelText(text, 0).Summary();
  }
}

// Temporaries that interrupted saves left beside the level files go when the editor starts.
TEST_F(EditorTest, StaleTemporariesOfTheLevelFolderGoAtStart) {
  Write(levels / "Level3.txt.tmp-99-1", "x");
  Write(levels / "Level1.txt.bak.tmp", "x");
  Open();
  EXPECT_FALSE(fs::exists(levels / "Level3.txt.tmp-99-1"));
  EXPECT_FALSE(fs::exists(levels / "Level1.txt.bak.tmp"));
  EXPECT_TRUE(fs::exists(levels / "Level1.txt"));
}

// Each palette button names its model as the tables do (a blank for underscores) with its id, so
// a designer needs no list of ids.
TEST_F(EditorTest, PaletteButtonsShowTheirModelsNamesFromTheTables) {
  Open();
  const auto label = [](const engine::Ref<engine::Button>& button) {
    return button->transform().Find("label")->gameObject().GetComponent<engine::Text>()->text;
  };
  const auto spaced = [](const std::string& name) {
    std::string text;
    for (char c : name)
      if (c != '_')
        text += c;
      else if (text.empty() || text.back() != ' ')
        text += ' ';
    return text;
  };
  ASSERT_EQ(editor->list_box_Btn.size(), editor->list_box_Objs.size());
  for (size_t i = 0; i < editor->list_box_Btn.size(); ++i) {
    const int id = editor->list_box_Objs[i]->data.index;
    EXPECT_EQ(label(editor->list_box_Btn[i]),
              spaced(BoxConfig::list.Get(id).PrefabsName) + " (" + std::to_string(id) + ")");
  }
  ASSERT_EQ(editor->list_item_Btn.size(), editor->list_item_Objs.size());
  for (size_t i = 0; i < editor->list_item_Btn.size(); ++i) {
    const int id = editor->list_item_Objs[i]->data.index;
    EXPECT_EQ(label(editor->list_item_Btn[i]),
              spaced(FoodConfig::list.Get(id).PrefabsName) + " (" + std::to_string(id) + ")");
  }
}

// Deleting the last food of a kind closes the other dishes up in the order they were made, not
// in the order of their food ids.
TEST_F(EditorTest, DishesCloseUpInTheOrderTheyWereMade) {
  Open();
  Level(9);
  for (int food : {72, 45, 71}) TapFood(food);
  ASSERT_EQ(DataMgr::list_create_Dish.size(), 3u);
  editor->DeleteObj(DataMgr::dic_create_Foods[45].front().get());
  h->Run("frames 1");
  EXPECT_FLOAT_EQ(DataMgr::dic_create_dish[72]->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(DataMgr::dic_create_dish[71]->transform().localPosition().x, 1.5f);
}

// The editor is a designer's tool: no SDK start-up (its app-open advertisement on a second
// start, which swallows taps), no banner, no analytics, and no home screen or no-network
// dialog when the focus comes back offline.
TEST_F(EditorTest, ASecondStartShowsNoAdvertisementAndNothingOpensOverTheEditor) {
  Open();
  h->Restart();
  h->Run("frames 3");
  editor = GameEditor2::Instance.get();
  ASSERT_NE(editor, nullptr);
  Tap(kTop + "btnPlay");  // taken at once
  EXPECT_EQ(editor->isSelectEditor, 1);
  const std::string sdk = h->Output("print-sdk");
  for (const char* call : {"ShowOpenAd", "CreateBanner", "Event"})
    EXPECT_EQ(sdk.find(call), std::string::npos) << sdk;
  EXPECT_EQ(h->Output("print-events"), "");
  h->Run("online false\nfocus lost\nframes 2\nfocus gained\nframes 5");
  const std::string screens = h->Output("print-screens");
  for (const char* screen : {"UIStart active", "UINoNetwork active"})
    EXPECT_EQ(screens.find(screen), std::string::npos) << screens;
}

}  // namespace
