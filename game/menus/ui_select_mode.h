#pragma once
// The list of play modes: one cell per mode with its progress, leading to the level grid.
// Modes come from DataMgr::dic_classifyLevelConfig; a mode missing there hides its cell.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class ItemSelectMode : public engine::Component {
 public:
  engine::Ref<engine::Button> btnSelf;
  engine::Ref<engine::Transform> ImageLock, ImageLockIcon;
  engine::Ref<engine::Text> txtModeName, txtModeLevel;
  int typeindex = 0;
  int curTypeModeLevelCount = 0;
  int lastModelLevel = 0;
  ENGINE_FIELDS(ItemSelectMode, btnSelf, ImageLock, ImageLockIcon, txtModeName, txtModeLevel, typeindex)

  void Start() override;
  void InitData(int typeindex, int lastModelLevel, int curModelLevel);
};

class UISelectMode : public UIBase {
 public:
  engine::Ref<engine::Button> btnHome;
  std::vector<engine::Ref<ItemSelectMode>> list_Item;
  ENGINE_FIELDS_WITH_BASE(UISelectMode, UIBase, btnHome, list_Item)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;
};
