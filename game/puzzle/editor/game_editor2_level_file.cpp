// Reading the level file into the scene, and saving the scene as the level file.
#include <algorithm>
#include <set>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/editor/editor_level_files.h"
#include "game/puzzle/editor/game_editor2.h"
#include "game/puzzle/levels/level_check.h"
#include "game/puzzle/levels/level_text.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/level_object_factory.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/tables/box_config.h"
#include "game/tables/dish_config.h"
#include "game/tables/food_config.h"

namespace {

using engine::Transform;

// Only boxes and dishes have folders of their own. Every other kind, put-in targets included,
// takes the default branch, so record.index is looked up in the food table for a target as well.
std::string ModelPath(const ItemsData& record) {
  switch (KindOf(record.type)) {
    case itemType::box:
      return "Prefabs/Model/Box/" + BoxConfig::list.Get(record.index).PrefabsName;
    case itemType::dish:
      return "Prefabs/Model/Dish/" + DishConfig::list.Get(record.index).PrefabsName;
    default:
      return "Prefabs/Model/Food/" + FoodConfig::list.Get(record.index).PrefabsName;
  }
}

// A null parent leaves the item where it already hangs, so callers may pass a holder or grid child
// that does not exist.
void MoveUnder(ObjItems& item, Transform* parent) {
  if (parent) item.transform().SetParent(parent, true);
}

// Asks the item's own record, not DataMgr::modetype, so during a read the answer comes from the
// file's data.
bool IsDrag(const ObjItems& item) {
  return item.data.modeTpye == modeType::Dragmode;
}

// The level objects among a transform's children, in child order.
std::vector<ObjItems*> LevelChildren(Transform* parent) {
  std::vector<ObjItems*> items;
  if (!parent) return items;
  for (Transform* child : parent->children())
    if (auto* item = child->gameObject().GetComponent<ObjItems>()) items.push_back(item);
  return items;
}

// Gives the put-in targets' parent when targets is true and the fixed foods' parent otherwise. A
// box without a check point manager or without that parent gives null, which LevelChildren and
// MoveUnder both accept.
Transform* GridChild(ObjItems& box, bool targets) {
  CheckPointManager* grid = box.checkPointManager.get();
  if (!grid) return nullptr;
  const auto& parent = targets ? grid->dragPointParent : grid->Permanent;
  return parent ? &parent->transform() : nullptr;
}

}  // namespace

// Palette creation and the scan before a save both ask here for the holder, so a dish made in one
// mode is found again only while that mode is current.
engine::Transform* GameEditor2::ModeParent() const {
  return DataMgr::modetype == modeType::Dragmode ? foodTray.get() : foodslider.get();
}

// Destroys the listed objects first, then whatever still hangs under the holders, and drops the
// lists and the click selections last. The closing state depends on isSelectEditor: 1 gives
// GamePlaying, any other value gives Start.
void GameEditor2::CleanLevelEditor() {
  if (putInModeDragPanel) putInModeDragPanel->ResetLocks();
  DestroyLevelObjects(DataMgr::list_create_Box);
  DestroyLevelObjects(DataMgr::list_create_Foods);
  DestroyLevelObjects(DataMgr::list_create_Dish);
  DestroyChildObjects(boxPoint);
  DestroyChildObjects(foodslider);
  DestroyChildObjects(foodTray);
  // Read objects that no layout moved (a dish no food names) are still under the level area.
  for (ObjItems* item : LevelChildren(gameArea.get())) engine::Destroy(&item->gameObject());
  DestroyLevelObjects(DataMgr::list_allDragModePutInTips);
  DestroyLevelObjects(DataMgr::list_allPermanent);
  ForgetLevelObjects();
  DataMgr::curSeleteBox_Click = nullptr;
  DataMgr::curSeleteDish_Click = nullptr;
  DataMgr::curClickItems = nullptr;
  DataMgr::gameState = isSelectEditor == 1 ? GameState::GamePlaying : GameState::Start;
}

// Keeps the text seen when a level was first opened. Reading the same level again returns early,
// so neither the text nor backedUp is reset: after opening 7, saving and reading 7 again, the
// entry still counts as backed up. Opening another level replaces the entry.
void GameEditor2::NoteOpening(int levelNumber, const std::optional<std::string>& text) {
  if (opening_ && opening_->level == levelNumber) return;
  opening_ = Opening{levelNumber, text, false};
}

// Clears the old level, reads and checks the text, makes one object per record and hands them to
// LayOutReadLevel. The scene is emptied before the file is looked at, so every early return leaves
// an empty editor. The save warnings start afresh with each read.
void GameEditor2::Read(int levelNumber) {
  CleanLevelEditor();
  readRefused_ = false;
  replaceWarned_ = false;
  checkWarned_.reset();
  const std::string path = editor_files::LevelFilePath(levelNumber);
  // One read of the file serves both the level and the ".bak" of the first save.
  std::optional<std::string> text;
  LevelTextResult read;
  try {
    text = editor_files::ReadLevelFile(levelNumber);
    if (text) read = ReadLevelText(*text);
  } catch (const std::exception& e) {
    // An absent file and a failed read both leave text empty. Only the error set here tells them
    // apart, and the test for the no-file toast relies on that.
    read.error = e.what();
  }
  // Noted before the result is judged, so a file that was read but could not be parsed still has
  // its text kept for the first save.
  NoteOpening(levelNumber, text);
  if (!text && read.ok()) {
    Toast(editor_files::kNoFileToast);
    return;
  }
  if (!read.ok()) {
    // A file that is there but cannot be used is kept: Save asks before it replaces it.
    readRefused_ = true;
    engine::Log::Error("level file \"" + path + "\": " + read.error);
    Toast(std::string(kBadFileToast) + read.error);
    return;
  }
  // With switchlevel set, the file decides the mode. Without it, a file of another mode is refused
  // below. The flag is dropped only once a level with records is accepted, so an empty or
  // unreadable file leaves it set for the next read.
  if (switchlevel && !read.records.empty()) DataMgr::modetype = read.records.front().modeTpye;
  if (read.records.empty()) return;
  if (read.records.front().modeTpye != DataMgr::modetype) {
    // Marks the file as one the editor did not load, so MayWrite asks before a save replaces it.
    readRefused_ = true;
    Toast(kOtherModeToast);
    return;
  }
  switchlevel = false;

  for (const ItemsData& record : read.records) {
    const itemType kind = KindOf(record.type);
    // Boxes go straight to their final parent. Everything else waits under the level area until
    // LayOutReadLevel knows the mode, the dishes and the first box's grid.
    ObjItems* item =
        MakeLevelObject(ModelPath(record), kind == itemType::box ? boxPoint.get() : gameArea.get());
    // A record whose object cannot be made is skipped, and the rest of the level still loads.
    if (!item) continue;
    // Taken before the record overwrites item->data below, so the kind map is keyed by the index
    // the model itself carries.
    const int modelKind = item->data.index;
    // Tested before the kind: a fixed food goes only into list_allPermanent and never into
    // list_create_Foods. DeleteObj depends on this to leave fixed foods alone.
    if (record.ispermanent) {
      DataMgr::list_allPermanent.push_back(item);
    } else if (kind == itemType::box) {
      DataMgr::list_create_Box.push_back(item);
    } else if (kind == itemType::food) {
      DataMgr::list_create_Foods.push_back(item);
      DataMgr::dic_create_Foods[modelKind].push_back(item);
    } else if (kind == itemType::dish) {
      DataMgr::list_create_Dish.push_back(item);
    } else {
      // What is neither box, food nor dish is a put-in target. In drag mode targets are also
      // grouped by sequence number, and several may share one number.
      DataMgr::list_allDragModePutInTips.push_back(item);
      if (record.modeTpye == modeType::Dragmode)
        DataMgr::dic_curDragModePutInSequenceIndexObj[record.DragModePutInSequence].push_back(item);
    }
    item->data = record;
  }
  LayOutReadLevel();
}

// Works in a fixed order: mode and holders, boxes, foods with their dishes, then targets and fixed
// foods. A dish must be under its holder before foods are hung on it, and the grid parents come
// from the first box.
void GameEditor2::LayOutReadLevel() {
  auto& boxes = DataMgr::list_create_Box;
  if (!boxes.empty() && boxes.front()) {
    DataMgr::modetype = boxes.front()->data.modeTpye;
    const bool drag = DataMgr::modetype == modeType::Dragmode;
    SetActive(foodslider, !drag);
    SetActive(foodTray, drag);
    ShowModeSwitches();
  }
  // A lone box is selected at once. With several, none is selected and their grids are hidden;
  // with none, the selection is simply cleared.
  if (boxes.size() == 1) {
    DataMgr::curSeleteBox_Click = boxes.front();
  } else {
    DataMgr::curSeleteBox_Click = nullptr;
    for (auto& box : boxes)
      if (box && box->checkPointManager) box->checkPointManager->HidePointParent();
  }
  // Without a first box nothing is laid out, and the other objects stay under the level area,
  // where CleanLevelEditor sweeps them up.
  if (boxes.empty() || !boxes.front()) return;
  ObjItems& first = *boxes.front();
  DataMgr::curBoxHeight = static_cast<float>(first.data.Height);
  for (auto& box : boxes) {
    if (!box) continue;
    box->ResetInit(0);
    if (box->boxItemAni) box->boxItemAni->HideAll(box->data.boxBuckleIndex);
  }

  // Dishes already given to a parent index. Each new index takes the next free dish in list order:
  // with dishes A and B and foods whose parent indexes are 0, 0, 1, the first food claims A, the
  // second finds it in the map, and the third claims B.
  std::set<DishItems*> mapped;
  for (auto& ref : DataMgr::list_create_Foods) {
    ObjItems* food = ref.get();
    if (!food) continue;
    // The flag reads the other way round from its name: CheckItem writes 1 for a food lying loose
    // in the holder and 0 for a food on a dish.
    if (food->data.isHadDish != 0) {
      MoveUnder(*food, IsDrag(*food) ? foodTray.get() : foodslider.get());
    } else {
      const int p = food->data.independentFoodParentIndex;
      if (!DataMgr::dic_create_dish.count(p)) {
        for (auto& dishRef : DataMgr::list_create_Dish) {
          auto* dish = dishRef ? dishRef->gameObject().GetComponent<DishItems>() : nullptr;
          if (!dish || mapped.count(dish)) continue;
          mapped.insert(dish);
          DataMgr::dic_create_dish[p] = dish;
          MoveUnder(*dishRef, IsDrag(*dishRef) ? foodTray.get() : foodslider.get());
          dishRef->ResetInit(0);
          break;
        }
      }
      // Looked up with find, so an index for which no dish was left adds no empty entry. Such a
      // food keeps its place under the level area.
      auto taken = DataMgr::dic_create_dish.find(p);
      if (taken != DataMgr::dic_create_dish.end() && taken->second)
        MoveUnder(*food, &taken->second->transform());
    }
    food->ResetInit(0);
  }
  for (auto& dish : DataMgr::list_create_Dish)
    if (dish)
      DataMgr::rightmostDish_x_Click =
          std::max(DataMgr::rightmostDish_x_Click, dish->transform().localPosition().x);

  for (auto& target : DataMgr::list_allDragModePutInTips) {
    if (!target) continue;
    // Targets, like the fixed foods below, all go to the first box's grid, however many boxes the
    // level has.
    MoveUnder(*target, GridChild(first, true));
    target->ResetInit(isSelectEditor);
  }
  for (auto& fixed : DataMgr::list_allPermanent) {
    if (!fixed) continue;
    MoveUnder(*fixed, GridChild(first, false));
    fixed->ResetInit(0);
  }
  if (DataMgr::modetype == modeType::Dragmode) ActiveDragModeTips();

  // While editing, the palette adds foods to the dish of their kind: the read dishes are keyed
  // by the kind of their first food from here on (play keeps the ordinals it needs).
  if (isSelectEditor == 0) {
    // Ordinals become food kinds: dishes 0 and 1 whose first foods are of kinds 12 and 30 end up
    // under 12 and 30, which is how ItemCreate looks them up. If two dishes start with the same
    // kind, emplace keeps the one with the lower ordinal. A dish without food drops out of the map
    // but stays in list_create_Dish.
    std::map<int, engine::Ref<DishItems>> byKind;
    for (auto& [ordinal, dish] : DataMgr::dic_create_dish) {
      if (!dish) continue;
      for (ObjItems* food : LevelChildren(&dish->transform())) {
        byKind.emplace(food->data.index, dish);
        break;
      }
    }
    DataMgr::dic_create_dish = std::move(byKind);
  }
}

// Rebuilds the list from the scene, so child order under boxPoint becomes the order in which boxes
// are saved.
void GameEditor2::CheckBoxItem() {
  DataMgr::list_create_Box.clear();
  for (ObjItems* item : LevelChildren(boxPoint.get()))
    if (item->data.type == itemType::box) DataMgr::list_create_Box.push_back(item);
}

// Rebuilds the dish and food lists from the holder's children and writes the dish links into the
// records. BuildLevelText takes its lists from here, so this has to run before it.
void GameEditor2::CheckItem() {
  DataMgr::list_create_Dish.clear();
  const bool drag = DataMgr::modetype == modeType::Dragmode;
  std::vector<ObjItems*> loose;
  for (ObjItems* item : LevelChildren(ModeParent())) {
    if (item->data.type == itemType::food) {
      item->data.isHadDish = 1;
      if (drag) item->data.independentFoodParentIndex = -1;
      loose.push_back(item);
    } else if (item->data.type == itemType::dish) {
      DataMgr::list_create_Dish.push_back(item);
    }
  }
  std::vector<ObjItems*> onDishes;
  std::set<ObjItems*> seen;
  for (size_t i = 0; i < DataMgr::list_create_Dish.size(); ++i) {
    ObjItems* dish = DataMgr::list_create_Dish[i].get();
    // Numbered afresh from 0 in child order, so the numbers have no gaps after a deletion, and
    // each food on the dish gets the same number as its parent index.
    dish->data.independentDishIndex = static_cast<int>(i);
    for (ObjItems* food : LevelChildren(&dish->transform())) {
      food->data.isHadDish = 0;
      food->data.independentFoodParentIndex = dish->data.independentDishIndex;
      if (seen.insert(food).second) onDishes.push_back(food);
    }
  }
  DataMgr::list_create_Foods.assign(onDishes.begin(), onDishes.end());
  // Foods on dishes come first, dish by dish. Loose foods join only in drag mode; otherwise they
  // are left out of the list and so out of the saved text.
  if (drag) DataMgr::list_create_Foods.insert(DataMgr::list_create_Foods.end(), loose.begin(), loose.end());
  DataMgr::dic_create_Foods.clear();
  for (auto& food : DataMgr::list_create_Foods) {
    DataMgr::dic_create_Foods[food->data.index].push_back(food);
    itemindex = food->data.index;
  }
}

// Writes boxes, dishes, targets, fixed foods and then foods. Dishes and foods keep the order
// CheckItem gave them, which matters because reading pairs dishes with parent indexes by order of
// appearance. Targets and fixed foods are appended to their global lists, so the caller must have
// cleared those.
std::string GameEditor2::BuildLevelText() {
  std::vector<ObjItems*> order;
  for (auto& box : DataMgr::list_create_Box)
    if (box) order.push_back(box.get());
  for (auto& dish : DataMgr::list_create_Dish)
    if (dish) order.push_back(dish.get());
  for (auto& box : DataMgr::list_create_Box) {
    if (!box) continue;
    for (ObjItems* target : LevelChildren(GridChild(*box, true))) {
      target->data.type = itemType::dragModeTips;
      DataMgr::list_allDragModePutInTips.push_back(target);
      order.push_back(target);
    }
  }
  for (auto& box : DataMgr::list_create_Box) {
    if (!box) continue;
    for (ObjItems* fixed : LevelChildren(GridChild(*box, false))) {
      fixed->data.ispermanent = true;
      DataMgr::list_allPermanent.push_back(fixed);
      order.push_back(fixed);
    }
  }
  for (auto& food : DataMgr::list_create_Foods)
    if (food) order.push_back(food.get());

  std::vector<ItemsData> records;
  // Copies the live transform and the current mode into each record just before writing, so moves
  // made in the scene reach the file. With one mode on every record, Read can judge the file by
  // its first.
  for (ObjItems* item : order) {
    Transform& t = item->transform();
    item->data.modeTpye = DataMgr::modetype;
    item->data.scale = t.localScale();
    item->data.locpos = t.localPosition();
    item->data.anglepos = t.localEulerAngles();
    records.push_back(item->data);
  }
  return WriteLevelText(records);
}

// Brings the lists in line with the scene, refuses a level without box or food, and builds the
// text. It then stops if the disk already matches, or lets MayWrite decide.
void GameEditor2::Save() {
  if (isSelectEditor == 1) {
    Toast(kSaveInPlayToast);
    return;
  }
  // BuildLevelText fills both lists again; without the clearing, a second save would hold each
  // target and fixed food twice.
  DataMgr::list_allDragModePutInTips.clear();
  DataMgr::list_allPermanent.clear();
  SliderHome();
  CheckBoxItem();
  CheckItem();
  if (DataMgr::list_create_Box.empty()) {
    Toast(editor_files::kNoBoxToast);
    return;
  }
  if (DataMgr::list_create_Foods.empty()) {
    Toast(editor_files::kNoFoodToast);
    return;
  }
  const std::string path = editor_files::LevelFilePath(level);
  const std::string text = BuildLevelText();
  // Stays empty when the file is absent or cannot be read. An empty optional never equals the
  // text, so the save then goes on to MayWrite.
  std::optional<std::string> onDisk;
  try {
    onDisk = editor_files::ReadLevelFile(level);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("level save: ") + e.what());
  }
  if (onDisk == text) {  // the file already holds this level: nothing to write
    Toast(std::string(kSavedToast) + path);
    return;
  }
  if (!MayWrite(text)) return;
  // The opened text is handed over only with the first successful save of an opening. backedUp is
  // set after the write, so a save that throws offers the same text again next time.
  const bool keepOpened = opening_ && opening_->level == level && opening_->text && !opening_->backedUp;
  try {
    editor_files::SaveLevelFile(level, text, keepOpened ? opening_->text : std::nullopt);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("level save: ") + e.what());
    Toast(editor_files::kSaveFailedToast + path);
    return;
  }
  if (keepOpened) opening_->backedUp = true;
  readRefused_ = false;
  replaceWarned_ = false;
  checkWarned_.reset();
  Toast(std::string(kSavedToast) + path);
}

// Each warning refuses one press and remembers that it was shown, so pressing Save again means
// yes. For a refused file and a level that fails the check, the first press asks about replacing,
// the second lists the errors, and the third writes.
bool GameEditor2::MayWrite(const std::string& text) {
  if (readRefused_ && !replaceWarned_ && engine::Files::FileExists(editor_files::LevelFilePath(level))) {
    replaceWarned_ = true;
    Toast(kAskReplaceToast);
    return false;
  }
  // Compared by content: consent holds only for exactly the text that was warned about, and any
  // edit that changes it brings a new check.
  if (checkWarned_ == text) return true;
  // The checker lays the level out on a stage of the play scene, whose level controller takes
  // the editor flag down as it wakes.
  const bool editing = DataMgr::isEditorLevel;
  const LevelCheckReport report = CheckLevelText(text, level);
  DataMgr::isEditorLevel = editing;
  if (report.ok()) return true;
  checkWarned_ = text;
  std::string reasons;
  for (const std::string& reason : report.errors) reasons += (reasons.empty() ? "" : "; ") + reason;
  Toast(kCheckFailedToast + reasons);
  return false;
}
