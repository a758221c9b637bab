/*
 * Builds the grid when the screen is enabled by copying a template cell once for each LevelConfig
 * entry. Each cell compares its level with playerData.UnlockHightestLevel, once to draw its state
 * and again on a click. OnAwake has to find Item and ItemContent before that, because Init does
 * nothing without them.
 */
#include "game/menus/ui_select_level.h"

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/core/data_mgr.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/level_config.h"

ENGINE_REGISTER_COMPONENT(ItemSelectLevel);
ENGINE_REGISTER_COMPONENT(UISelectLevel);

void ItemSelectLevel::Init(int level) {
  curIntoLevel = level;
  if (txtLevel) txtLevel->text = std::to_string(level);
  // With a frontier of 5, cell 4 shows none of these four marks, cell 5 shows objPassIcon and
  // objCurLevel, and cell 6 shows both lock objects.
  const double frontier = DataMgr::playerData.UnlockHightestLevel;
  screen_objects::Show(objPassIcon, frontier == level);
  screen_objects::Show(objCurLevel, frontier == level);
  screen_objects::Show(objLockIcon, frontier < level);
  screen_objects::Show(obj_Lock, frontier < level);
}

void ItemSelectLevel::Start() {
  screen_buttons::OnClick(btnSelf, this, &ItemSelectLevel::BtnSelf);
}

void ItemSelectLevel::BtnSelf() {
  if (DataMgr::playerData.UnlockHightestLevel < curIntoLevel) return;  // locked
  DataMgr::gameState = GameState::GamePlaying;
  // StartLevel takes no argument, so the chosen level travels in DataMgr::curLevel and is set
  // before the call.
  DataMgr::curLevel = curIntoLevel;
  UIManager::Instance()->DestroyUI(UIName::UISelectLevel);
  if (UIGame* game = UIGame::Current()) game->StartLevel();
}

void UISelectLevel::OnAwake() {
  // The fixed paths are only a fallback for fields that were not assigned.
  if (!ItemContent)
    if (engine::Transform* found = transform().Find("BG/Buttom/ScrollView/Viewport/Content"))
      ItemContent = found;
  if (!Item)
    if (engine::Transform* found = transform().Find("BG/Buttom/ScrollView/Viewport/Content/item1"))
      Item = found->gameObject().GetComponent<ItemSelectLevel>();
}

void UISelectLevel::OnEnableUI() {
  Init(static_cast<int>(LevelConfig::list.Count()));
}

void UISelectLevel::Start() {
  screen_buttons::OnClick(btnBack, [] {
    UIManager::Instance()->DestroyUI(UIName::UISelectLevel);
    UIManager::Instance()->OpenUI(UIName::UIStart, nullptr, false);
  });
}

void UISelectLevel::Init(int itemCount) {
  if (!Item || !ItemContent) return;
  for (int level = 1; level <= itemCount; ++level) {
    engine::GameObject* copy = engine::Instantiate(Item->gameObject(), ItemContent.get());
    copy->SetName("level" + std::to_string(level));  // so that scripts can name a level's cell
    if (auto* cell = copy->GetComponent<ItemSelectLevel>()) cell->Init(level);
  }
  // Hidden only after the loop, as the copies are made from it and are not shown separately.
  screen_objects::Show(Item, false);
}
