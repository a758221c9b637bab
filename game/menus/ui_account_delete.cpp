/*
 * Drives two dialogs: the warning opens the confirmation or closes itself, and the confirmation
 * hides its body, waits five seconds and then shows one of two messages. The flag
 * checkIsHandNetWork links the steps: Start sets it, ActiveBG picks the message from it, and BtnOk
 * reads it to choose between deleting and merely closing.
 */
#include "game/menus/ui_account_delete.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "game/core/data_mgr.h"
#include "game/core/net_work_manager.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/quarnel_app.h"

ENGINE_REGISTER_COMPONENT(UIWarning);
ENGINE_REGISTER_COMPONENT(UIConfirmDelete);

void UIWarning::Start() {
  screen_buttons::OnClick(btnyes,
                          [] { UIManager::Instance()->OpenUI(UIName::UIConfirmDelete, nullptr, true); });
  screen_buttons::OnClick(btnno, [] { UIManager::Instance()->DestroyUI(UIName::UIWarning); });
}

bool UIConfirmDelete::CanDelete() {
  const bool online = NetWorkManager::Instance && NetWorkManager::Instance->CheckNetWork();
  return online && !DataMgr::adid.Get().empty();
}

void UIConfirmDelete::ResetProgress() {
  PlayerData& player = DataMgr::playerData;
  player.isFirstLoading = true;
  player.coin = 0;
  player.UnlockHightestLevel = 1;
  player.EnterHightestLevel = 0;
  player.PassHighestLevel = 0;
  player.isVip = false;
  player.IsFirstOpenSelectMode = true;
  player.isDeletedAccount = true;
}

void UIConfirmDelete::Start() {
  screen_buttons::OnClick(btnyes, this, &UIConfirmDelete::BtnOk);
  checkIsHandNetWork = false;
  screen_objects::Show(BG, false);
  screen_objects::Show(txtLoading, true);
  StartSequence("ActiveBG", WaitThenShow());
  // The answer is taken as the wait begins and shown five seconds later, which is why BtnOk asks
  // CanDelete again before it resets anything.
  checkIsHandNetWork = CanDelete();
}

engine::Sequence UIConfirmDelete::WaitThenShow() {
  co_await engine::Wait(kWaitSeconds);
  ActiveBG();
}

void UIConfirmDelete::ActiveBG() {
  if (txtMessage) txtMessage->text = checkIsHandNetWork ? kDeletedMessage : kOfflineMessage;
  screen_objects::Show(txtLoading, false);
  screen_objects::Show(BG, true);
}

void UIConfirmDelete::BtnOk() {
  if (!checkIsHandNetWork) {
    UIManager::Instance()->DestroyUI(UIName::UIConfirmDelete);
    return;
  }
  // The connection (or the id) may have gone since the dialog opened: refuse, and say why.
  if (!CanDelete()) {
    // Clearing the flag makes ActiveBG show the offline message, and turns the next press of the
    // button into a plain close.
    checkIsHandNetWork = false;
    ActiveBG();
    return;
  }
  QuarnelApp::CustomEvent("delete_adid=" + DataMgr::adid.Get(), "1");
  // The reset changes the player data in memory, so it has to come before the save; quitting comes
  // last, after the save call has returned.
  ResetProgress();
  DataMgr::SavePlayerData();
  engine::Application::Quit();
}
