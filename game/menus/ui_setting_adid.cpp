/*
 * Start sets up the account line once; Update then retries the id text each frame until Show
 * succeeds, and afterwards idles.
 */
#include "game/menus/ui_setting_adid.h"

#include "engine/assets/component_registry.h"
#include "game/menus/adid_line.h"
#include "game/menus/ui_setting.h"

ENGINE_REGISTER_COMPONENT(UISettingADID);

void UISettingADID::Start() {
  waitingForId_ = UISetting::SetUpAccountLine(txtADID.get(), btnADID.get(), btnDelete.get());
}

void UISettingADID::Update() {
  if (waitingForId_) waitingForId_ = !adid_line::Show(txtADID.get());
}
