#include "game/menus/ui_setting_adid.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "game/core/data_mgr.h"
#include "game/menus/adid_line.h"
#include "game/menus/ui_setting.h"

ENGINE_REGISTER_COMPONENT(UISettingADID);

void UISettingADID::Start() {
  const bool deleted = DataMgr::playerData.isDeletedAccount;
  if (txtADID) txtADID->gameObject().SetActive(!deleted);
  if (btnADID) btnADID->gameObject().SetActive(!deleted);
  if (btnDelete) btnDelete->gameObject().SetActive(!deleted);
  if (deleted) return;
  waitingForId_ = !adid_line::Show(txtADID.get());
  if (btnADID) btnADID->onClick.AddListener(&UISetting::BtnADID);
  if (btnDelete) btnDelete->onClick.AddListener(&UISetting::BtnDelete);
}

void UISettingADID::Update() {
  if (waitingForId_) waitingForId_ = !adid_line::Show(txtADID.get());
}
