#pragma once
// The level grid: one cell per level of the level order; an unlocked cell plays its level.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class ItemSelectLevel : public engine::Component {
 public:
  engine::Ref<engine::Button> btnSelf;
  engine::Ref<engine::Image> imgBG;
  engine::Ref<engine::GameObject> obj_Lock, objPassIcon, objLockIcon, objCurLevel;
  engine::Ref<engine::Text> txtLevel;
  int curIntoLevel = 0;  // 1-based
  ENGINE_FIELDS(ItemSelectLevel, btnSelf, imgBG, obj_Lock, objPassIcon, objLockIcon, objCurLevel, txtLevel)

  void Init(int level);
  void Start() override;
  // Plays the cell's level when it is unlocked.
  void BtnSelf();
};

class UISelectLevel : public UIBase {
 public:
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Transform> ItemContent;
  engine::Ref<ItemSelectLevel> Item;  // the template cell
  ENGINE_FIELDS_WITH_BASE(UISelectLevel, UIBase, btnBack, ItemContent, Item)

  void OnAwake() override;
  void OnEnableUI() override;
  void OnDestoryUI() override {}
  void Start() override;

  // One cell per level, 1 to itemCount, cloned from the template cell, which then hides.
  void Init(int itemCount);
};
