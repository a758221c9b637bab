/*
 * Lays the modes end to end along one count of levels. UISelectMode::Start adds up the mode sizes
 * and hands each cell the levels before it and the level it ends on; the cell measures
 * playerData.UnlockHightestLevel against that span. A click opens the same level grid from any
 * cell.
 */
#include "game/menus/ui_select_mode.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/quarnel_app.h"

ENGINE_REGISTER_COMPONENT(ItemSelectMode);
ENGINE_REGISTER_COMPONENT(UISelectMode);

void ItemSelectMode::Start() {
  screen_buttons::OnClick(btnSelf, [] {
    UIManager* screens = UIManager::Instance();
    screens->OpenUI(UIName::UISelectLevel, nullptr, false);
    screens->DestroyUI(UIName::UISelectMode);
  });
}

// For lastModel 20 and curModel 50 the mode has 30 levels, 21 to 50. A frontier of 20 leaves it
// locked, 25 shows 5/30, and 80 is capped at 30/30.
void ItemSelectMode::InitData(int type, int lastModel, int curModel) {
  typeindex = type;
  curTypeModeLevelCount = curModel - lastModel;
  lastModelLevel = lastModel;
  const double frontier = DataMgr::playerData.UnlockHightestLevel;
  const bool locked = frontier < lastModel + 1;
  screen_objects::Show(ImageLock, locked);
  screen_objects::Show(ImageLockIcon, locked);
  if (locked) {
    if (txtModeName) txtModeName->text = "???";
    screen_objects::Show(txtModeLevel, false);
    return;
  }
  const double count = curTypeModeLevelCount;
  const double done = frontier - lastModel >= count ? count : frontier - lastModel;
  if (txtModeLevel) {
    txtModeLevel->text = engine::ToText(done) + "/" + std::to_string(curTypeModeLevelCount);
    screen_objects::Show(txtModeLevel, true);
  }
}

void UISelectMode::Start() {
  QuarnelApp::CreateBanner(320, 50, false, 0, 0);
  screen_buttons::OnClick(btnHome, [] {
    UIManager* screens = UIManager::Instance();
    screens->OpenUI(UIName::UIStart, nullptr, false);
    screens->DestroyUI(UIName::UISelectMode);
  });
  int running = 0;
  for (size_t a = 0; a < list_Item.size(); ++a) {
    if (!list_Item[a]) continue;
    // Modes count from 1, list positions from 0. Sizes of 20 and 30 give the first two cells the
    // spans (0, 20) and (20, 50); a mode missing from the map adds nothing to running.
    const double mode = static_cast<double>(a + 1);
    auto it = DataMgr::dic_classifyLevelConfig.find(mode);
    if (it == DataMgr::dic_classifyLevelConfig.end()) {
      screen_objects::Show(list_Item[a], false);
      continue;
    }
    const int count = static_cast<int>(it->second.size());
    list_Item[a]->InitData(static_cast<int>(mode), running, running + count);
    screen_objects::Show(list_Item[a], true);
    running += count;
  }
}
