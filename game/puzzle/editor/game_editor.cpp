/*
 * Builds a level of boxes and foods from palette samples and turns it into record text and back.
 * Start wires the controls and reads level 1; after that the level buttons only write into the
 * text field, whose listener parses the number and calls Read. The placed objects live in
 * DataMgr's static lists, which Read empties and refills and Save walks. The palette lists must be
 * filled before Start, since it wires one handler per entry. A file that was there but could not
 * be used sets a flag that holds back the next Save once.
 */
#include "game/puzzle/editor/game_editor.h"

#include <span>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_tips.h"
#include "game/puzzle/editor/editor_controls.h"
#include "game/puzzle/editor/editor_level_files.h"
#include "game/puzzle/levels/level_text_fields.h"
#include "game/puzzle/play/level_object_factory.h"
#include "game/puzzle/play/obj_items.h"
#include "game/tables/box_config.h"
#include "game/tables/food_config.h"

ENGINE_REGISTER_COMPONENT(GameEditor);

namespace {

using level_text_fields::Split;
using level_text_fields::Trim;

const engine::Color kGreen{0.35f, 0.8f, 0.35f, 1};
const engine::Color kRed{0.9f, 0.25f, 0.2f, 1};
const engine::Color kGrey{0.6f, 0.6f, 0.6f, 1};

void Tint(const engine::Ref<engine::Image>& image, const engine::Color& c) {
  if (image) image->color = c;
}

}  // namespace

void GameEditor::Awake() {
  DataMgr::isEditorLevel = true;
}

// Both lists of a palette share their indices, and Start's handlers rely on it: button i creates a
// copy of sample i.
void GameEditor::OnValidate() {
  CollectPalette(boxContent, list_box_Btn, list_box_ObjItems);
  CollectPalette(objitemsContent, list_objItem_Btn, list_objItem_ObjItems);
}

void GameEditor::Start() {
  ShowTab(false);
  Wire(btnbox, [this] { BtnBox(); });
  Wire(btnobjitem, [this] { BtnObjItem(); });
  Wire(btnSave, [this] { Save(); });
  Wire(btnDelete, [this] { Delete(); });
  Wire(btnNormal, [this] { BtnNormal(); });
  Wire(btnFinish, [this] { BtnFinish(); });
  Wire(btnLevelLeft, [this] { BtnLevelLeft(); });
  Wire(btnLevelRight, [this] { BtnLevelRight(); });
  // The index is captured by value, because the handlers run long after the loop has ended.
  // Entries without a button are passed over by Wire.
  for (size_t i = 0; i < list_box_Btn.size(); ++i)
    Wire(list_box_Btn[i], [this, i] { BoxCreate(static_cast<int>(i)); });
  for (size_t i = 0; i < list_objItem_Btn.size(); ++i)
    Wire(list_objItem_Btn[i], [this, i] { ObjItemCreate(static_cast<int>(i)); });
  ChooseNormal(0);
  // Saves cut short by a kill leave their temporaries; this run has saved nothing yet.
  editor_files::RemoveStaleTemporaries(engine::DataFolder::Path() + "/RetiredEditor");
  // The number goes in silently and before the listener is attached, so showing it does not set
  // off a read of its own.
  if (txtLevel) {
    txtLevel->SetTextWithoutNotify(engine::ToText(level));
    txtLevel->onValueChanged.AddListener([this](const std::string& text) { TxtLevelChange(text); });
  }
  Read(1);
}

void GameEditor::ShowTab(bool items) {
  isSelectType = items ? 1 : 0;
  Tint(btnBox_image, items ? engine::Color::White() : kGreen);
  Tint(btnObjitem_image, items ? kGreen : engine::Color::White());
  if (boxitems) boxitems->SetActive(!items);
  if (objitems) objitems->SetActive(items);
}

// A press on the tab already shown does nothing. A missing panel counts as not shown, so the tab
// type and the tints still change.
void GameEditor::BtnBox() {
  if (!boxitems || !boxitems->activeSelf()) ShowTab(false);
}

void GameEditor::BtnObjItem() {
  if (!objitems || !objitems->activeSelf()) ShowTab(true);
}

void GameEditor::ChooseNormal(int choice) {
  isSelectNormal = choice;
  Tint(imgNormal, choice == 0 ? kGreen : engine::Color::White());
  Tint(imgFinish, choice == 1 ? kGreen : engine::Color::White());
}

// Clones a palette sample under `game` and puts it at the parent's origin with scale 1, so a
// sample shrunk to 0.5 for its palette button does not bring that scale into the level. The copy
// is switched on and its component enabled whatever the sample's own state. Gives nullptr for an
// empty palette entry or when there is no parent; callers must check.
ObjItems* GameEditor::Copy(const Ref<ObjItems>& sample) {
  if (!sample || !game) return nullptr;
  engine::GameObject* copy = engine::Instantiate(sample->gameObject(), game.get());
  copy->SetActive(true);
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->transform().SetLocalScale({1, 1, 1});
  auto* item = copy->GetComponent<ObjItems>();
  item->SetEnabled(true);
  return item;
}

// The box enters two lists together, as object and as RectTransform, so they stay index for index;
// the cast adds an empty entry when the transform is of another type. Sibling order and list order
// differ: the newest box is the first child but the last entry that Save writes.
void GameEditor::BoxCreate(int i) {
  if (i < 0 || i >= static_cast<int>(list_box_ObjItems.size())) return;
  ObjItems* box = Copy(list_box_ObjItems[i]);
  if (!box) return;
  box->transform().SetAsFirstSibling();
  DataMgr::list_create_Box.push_back(box);
  DataMgr::list_rectbox.push_back(dynamic_cast<engine::RectTransform*>(&box->transform()));
}

void GameEditor::ObjItemCreate(int i) {
  if (i < 0 || i >= static_cast<int>(list_objItem_ObjItems.size())) return;
  if (ObjItems* food = Copy(list_objItem_ObjItems[i])) DataMgr::list_create_Foods.push_back(food);
}

std::string GameEditor::LevelFilePath(int n) {
  return engine::DataFolder::Path() + "/RetiredEditor/Level" + std::to_string(n) + ".txt";
}

// The separator stands between records only: two records hold one "$\n", and an empty list gives
// an empty text.
std::string GameEditor::WriteOldRecords(const std::vector<ItemsData>& records) {
  std::string text;
  for (size_t i = 0; i < records.size(); ++i) {
    const ItemsData& d = records[i];
    text += engine::ToText(static_cast<int>(d.type)) + "," + engine::ToText(d.index) + "," +
            engine::ToText(d.scale.x) + "|" + engine::ToText(d.scale.y) + "|" + engine::ToText(d.scale.z) +
            "," + (d.ispermanent ? "1" : "0");
    if (i + 1 < records.size()) text += "$\n";
  }
  return text;
}

// Cuts the text at '$' and trims the pieces; blank ones are skipped, so an empty text gives an
// empty list and not a refusal. One bad record refuses the whole text, so a caller gets all
// records or none.
std::optional<std::vector<ItemsData>> GameEditor::ReadOldRecords(const std::string& text) {
  std::vector<ItemsData> records;
  for (std::string_view raw : Split(text, '$')) {
    const std::string_view piece = Trim(raw);
    if (piece.empty()) continue;
    auto f = Split(piece, ',');
    const bool four = f.size() == 4;
    // "0,12,1|1|1,1" has four fields, so its scale is field 2 and its permanence field 3. A record
    // of five or six fields fits neither layout and is refused; fields past the seventh are
    // ignored.
    if (!four && f.size() < 7) return std::nullopt;
    ItemsData d;
    auto type = engine::ParseInt(f[0]);
    auto index = engine::ParseInt(f[1]);
    auto scale = level_text_fields::ParseVector(f[four ? 2 : 5]);
    if (!type || !index || !scale) return std::nullopt;
    // The file tells only box from not box: 0 becomes a box, and 1, 2 or any other number a food.
    d.type = *type == 0 ? itemType::box : itemType::food;
    d.index = *index;
    d.scale = *scale;
    // Anything but "0" counts as permanent, an empty field included.
    d.ispermanent = Trim(f[four ? 3 : 6]) != "0";
    records.push_back(d);
  }
  return records;
}

// Clears the scene, the three lists and both warning flags before it looks for the file, so a
// level without a file leaves an empty editing area, and a warning earned by one level is not
// carried to the next.
void GameEditor::Read(int n) {
  readRefused_ = false;
  replaceWarned_ = false;
  if (game)
    for (engine::Transform* child : game->children()) engine::DestroyImmediate(&child->gameObject());
  DataMgr::list_create_Box.clear();
  DataMgr::list_create_Foods.clear();
  DataMgr::list_rectbox.clear();
  const std::string path = LevelFilePath(n);
  if (!engine::Files::FileExists(path)) {
    ShowTips(editor_files::kNoFileToast, 1);
    return;
  }
  isHadLevelData = true;
  std::optional<std::vector<ItemsData>> records;
  try {
    records = ReadOldRecords(engine::Files::ReadAllText(path));
  } catch (const engine::FileError& e) {
    engine::Log::Error(std::string("retired editor: ") + e.what());
  }
  // Reached both when reading threw and when the layout was refused, since `records` has no value
  // in either case.
  if (!records) {
    // A file that is there but cannot be used is kept: Save asks before it replaces it.
    readRefused_ = true;
    engine::Log::Error("retired editor: level file \"" + path + "\" is not in its layout");
    ShowTips(std::string(editor_files::kBadFileToast) + "not in the older record layout", 1);
    // An empty list lets the loop below run zero times, and the method ends as it does for a
    // readable file.
    records.emplace();
  }
  for (const ItemsData& record : *records) {
    const bool box = record.type == itemType::box;
    // Boxes and foods have separate tables, so at most one of the two rows is found, and the
    // prefab path below is built from that one.
    const Class_BoxConfig* boxRow = box ? BoxConfig::list.Find(record.index) : nullptr;
    const Class_FoodConfig* foodRow = box ? nullptr : FoodConfig::list.Find(record.index);
    if (!boxRow && !foodRow) {
      engine::Log::Error("retired editor: no model " + engine::ToText(record.index));
      break;
    }
    ObjItems* item = MakeLevelObject(
        box ? "Prefabs/Model/Box/" + boxRow->PrefabsName : "Prefabs/Model/Food/" + foodRow->PrefabsName,
        game.get());
    if (!item) continue;
    // The prefab's own type is kept aside because the record overwrites the whole of `data`. For a
    // food it is put back, as the parsed type says no more than "not a box".
    const itemType kind = item->data.type;
    item->data = record;
    item->data.type = box ? itemType::box : kind;
    if (box) {
      DataMgr::list_create_Box.push_back(item);
      DataMgr::list_rectbox.push_back(dynamic_cast<engine::RectTransform*>(&item->transform()));
    } else {
      DataMgr::list_create_Foods.push_back(item);
    }
    item->ResetInit(0);
  }
  ChooseNormal(0);
}

// Boxes are written before foods, whatever order they were placed in, so Read also rebuilds them
// in that order.
void GameEditor::Save() {
  if (DataMgr::list_create_Box.empty()) return ShowTips(editor_files::kNoBoxToast, 1);
  if (DataMgr::list_create_Foods.empty()) return ShowTips(editor_files::kNoFoodToast, 1);
  std::vector<ItemsData> records;
  for (auto* list : {&DataMgr::list_create_Box, &DataMgr::list_create_Foods})
    for (auto& item : *list) {
      if (!item) continue;
      // The scale is taken from the transform at the moment of saving, so a change made since the
      // object was created or read reaches the file.
      item->data.scale = item->transform().localScale();
      records.push_back(item->data);
    }
  const std::string text = WriteOldRecords(records);
  const std::string path = LevelFilePath(level);
  // After a refused read the first Save sets replaceWarned_ and returns; the second finds it set
  // and writes. If the file has gone in the meantime there is nothing to lose, and no warning is
  // given.
  if (readRefused_ && !replaceWarned_ && engine::Files::FileExists(path)) {
    replaceWarned_ = true;
    return ShowTips(editor_files::kAskReplaceToast, 1);
  }
  try {
    engine::Files::CreateDirectory(engine::DataFolder::Path() + "/RetiredEditor");
    engine::Files::ReplaceAtomically(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    // Cleared only once the replacement has returned. When it throws, replaceWarned_ keeps its
    // value, so a Save already confirmed can be tried again without a second question.
    readRefused_ = false;
    replaceWarned_ = false;
  } catch (const std::exception& e) {
    // The file is as it was; the designer must not take the level for saved.
    engine::Log::Error(std::string("retired editor save: ") + e.what());
    ShowTips(editor_files::kSaveFailedToast + path, 1);
  }
}

// The text is logged first, so a message is still recorded in a scene without a tips object.
void GameEditor::ShowTips(const std::string& tips, float staryTime) {
  engine::Log::Warning("retired editor: " + tips);
  if (!uiTips) return;
  uiTips->gameObject().SetActive(true);
  uiTips->transform().SetAsLastSibling();
  uiTips->SetTips(tips, staryTime);
}

// The switch is static and so shared beyond this instance; a level change in TxtLevelChange turns
// it off again.
void GameEditor::Delete() {
  editor_isDelete = !editor_isDelete;
  Tint(imgDelete, editor_isDelete ? kRed : kGrey);
}

void GameEditor::BtnNormal() {
  if (isSelectNormal != 0) ChooseNormal(0);
}

void GameEditor::BtnFinish() {
  if (isSelectNormal != 1) ChooseNormal(1);
}

// Only the field is written here. SetText, unlike SetTextWithoutNotify, brings in TxtLevelChange,
// which sets `level` and reads the file. At level 1 nothing happens.
void GameEditor::BtnLevelLeft() {
  if (level >= 2 && txtLevel) txtLevel->SetText(engine::ToText(level - 1));
}

void GameEditor::BtnLevelRight() {
  if (txtLevel && level < editor_files::kMaxLevel) txtLevel->SetText(engine::ToText(level + 1));
}

// Refused text leaves the level and the scene as they are. "007" parses to 7 and the field is
// corrected to "7" without notifying, as a notified write would enter this method again and read
// the level twice.
void GameEditor::TxtLevelChange(const std::string& text) {
  std::optional<int> parsed = editor_files::ParseLevelField(text);
  if (!parsed) return;
  level = *parsed;
  if (txtLevel && txtLevel->text() != engine::ToText(level))
    txtLevel->SetTextWithoutNotify(engine::ToText(level));
  editor_isDelete = false;
  Tint(imgDelete, kGrey);
  Read(level);
}
