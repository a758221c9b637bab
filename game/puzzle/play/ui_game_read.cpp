/*
 * Turns the current level's text into hidden level objects filed in the DataMgr lists, after
 * clearing away the level before. Read runs the whole chain: CleanLevel, the path, the parsing,
 * the entry record, then MakeLevelObjects. Text that is missing, blank or unreadable ends the
 * chain after the cleaning, which leaves an empty level and a toast. The objects stay hidden until
 * the layout code places them.
 */
#include "game/puzzle/play/ui_game.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/level_token.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"
#include "game/puzzle/levels/level_text.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/level_object_factory.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/puzzle_services.h"
#include "game/tables/box_config.h"
#include "game/tables/dish_config.h"
#include "game/tables/food_config.h"
#include "game/tables/level_config.h"

namespace {

using engine::Ref;
using engine::Transform;

void DestroyLevelObjects(const Ref<Transform>& parent) {
  if (!parent) return;
  // Only direct children that carry ObjItems go; other objects resting under the parent are left
  // alone.
  for (Transform* child : parent->children())
    if (child->gameObject().GetComponent<ObjItems>()) engine::Destroy(&child->gameObject());
}

}  // namespace

double UIGame::RealLevelOf(double level) {
  const Class_LevelConfig* row = LevelConfig::list.Find(level);
  // A level without a row gives 0 and so the path "Data/Level0"; a row whose RealLevel is 37 gives
  // "Data/Level37".
  return row ? row->RealLevel : 0;
}

std::string UIGame::LevelTextPath(double level) {
  double real = RealLevelOf(level);
  // Swaps the text only. RealLevelOf still returns the table's number, and that is what Read
  // reports to the analytics.
  if (!DataMgr::showIntADS && level == 1) real = 1000;
  return "Data/Level" + engine::ToText(real);
}

void UIGame::CleanLevel() {
  // The level's timed parts end with it: an opening would lay out and unlock input behind the
  // home screen, a completion would close the lids of the next level's boxes.
  StopSequence(kOpeningSequence);
  StopSequence(kCompletionSequence);
  CancelInvoke(kCompletionDelay);
  // Whatever still waits for this level (an advertisement's close, Try Again) now does nothing.
  LevelToken::EndLevel();
  // Comes before the destroying, so that the lift and recycle sequences and their tweens stop
  // while the boxes they move still exist.
  ResetPutIn();
  DestroyChildObjects(boxPoint);
  DestroyChildObjects(foodslider);
  DestroyChildObjects(foodTray);
  // Objects that the layout never moved (a dish no food names) stay under the level area; the
  // grab marker rests there too and outlives the level.
  DestroyLevelObjects(gameArea);
  // The lists reach objects wherever the layout has moved them, such as targets and fixed foods
  // under the first box's grid. Boxes need no such call, as they are made under the stack's
  // anchor, emptied above.
  DestroyLevelObjects(DataMgr::list_create_Dish);
  DestroyLevelObjects(DataMgr::list_create_Foods);
  DestroyLevelObjects(DataMgr::list_allDragModePutInTips);
  DestroyLevelObjects(DataMgr::list_allPermanent);
  // Last, because the calls above still walk these lists.
  ForgetLevelObjects();
}

void UIGame::Read(double level) {
  CleanLevel();
  const double curLevel = DataMgr::curLevel;
  const std::string path = LevelTextPath(curLevel);
  std::optional<std::string> text = engine::Resources::LoadText(path);
  LevelTextResult read;
  if (text) read = ReadLevelText(*text);
  if (!read.ok()) engine::Log::Error("level text \"" + path + "\": " + read.error);
  // All three failures return before the entry record below, so a level that could not be read
  // never counts as entered.
  if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos || !read.ok()) {
    PuzzleToast("no level data", 1);
    return;
  }

  PlayerData& player = DataMgr::playerData;
  // Strictly greater, so that entering the same level again reports nothing: with 5 on record,
  // level 5 passes by and level 6 is recorded.
  if (level > player.EnterHightestLevel) {
    const double real = RealLevelOf(curLevel);
    // The level-enter events need the level to have reached the unlocked one as well. With 4
    // entered and 6 unlocked, level 5 raises the mark and sends only the stage event; level 6
    // sends both kinds.
    if (level >= player.UnlockHightestLevel) {
      QuarnelApp::LevelEnter(engine::ToText(curLevel), true);
      QuarnelApp::LevelEnter("L" + engine::ToText(real), true);
    }
    player.EnterHightestLevel = level;
    QuarnelApp::CustomEvent(SDKCustomEventName::Fill(SDKCustomEventName::StageEnter), DataMgr::GetVer());
    DataMgr::SavePlayerData();
  }

  MakeLevelObjects(read.records);
}

std::vector<ObjItems*> UIGame::MakeLevelObjects(const std::vector<ItemsData>& records) {
  // Sized up front so that entry i always answers to record i, with nullptr left wherever no
  // object was made.
  std::vector<ObjItems*> made(records.size(), nullptr);
  if (records.empty()) return made;
  DataMgr::modetype = records.front().modeTpye;
  for (size_t i = 0; i < records.size(); ++i) {
    const ItemsData& record = records[i];
    const itemType kind = KindOf(record.type);
    // Ends the loop instead of skipping the record, so outside play only the boxes ahead of the
    // first other record are made: box, box, food, box gives two.
    if (kind != itemType::box && DataMgr::gameState != GameState::GamePlaying) break;
    ObjItems* item = nullptr;
    switch (kind) {
      case itemType::box:
        item = MakeLevelObject("Prefabs/Model/Box/" + BoxConfig::list.Get(record.index).PrefabsName,
                               boxPoint.get());
        if (item) DataMgr::list_create_Box.push_back(item);
        break;
      case itemType::food:
        item = MakeLevelObject("Prefabs/Model/Food/" + FoodConfig::list.Get(record.index).PrefabsName,
                               gameArea.get());
        if (!item) break;
        // Fixed foods are kept out of the lists of foods to be placed, so the layout never puts
        // them on a dish or the slider.
        if (record.ispermanent) {
          DataMgr::list_allPermanent.push_back(item);
        } else {
          DataMgr::list_create_Foods.push_back(item);
          // Keyed by the kind the model itself carries, before the level record replaces it.
          DataMgr::dic_create_Foods[item->data.index].push_back(item);
        }
        break;
      case itemType::dish:
        item = MakeLevelObject("Prefabs/Model/Dish/" + DishConfig::list.Get(record.index).PrefabsName,
                               gameArea.get());
        if (item) DataMgr::list_create_Dish.push_back(item);
        break;
      // Every other kind is a target. It uses the food table and food models, because a target is
      // the image of the food it takes.
      default:
        item = MakeLevelObject("Prefabs/Model/Food/" + FoodConfig::list.Get(record.index).PrefabsName,
                               gameArea.get());
        if (!item) break;
        DataMgr::list_allDragModePutInTips.push_back(item);
        // Drag-mode targets are also grouped by step, so two targets of step 2 share one entry.
        if (record.modeTpye == modeType::Dragmode)
          DataMgr::dic_curDragModePutInSequenceIndexObj[record.DragModePutInSequence].push_back(item);
        break;
    }
    if (!item) continue;
    // Replaces the data the model came with, so it has to follow the filing above, which still
    // reads the model's own index.
    item->data = record;
    item->gameObject().SetActive(false);
    made[i] = item;
  }
  return made;
}
