/*
 * Keeps the in-level bar's texts current and turns its buttons into requests to the level
 * controller. The return, restart and undo handlers each check that the level is being played,
 * report the click and store an action code in clickBtnIndex. The code then reaches
 * CloseThisPanel, either through PlayIntAD or, for most undos, directly, and is carried out there.
 * The recycle button bypasses this path and asks the drag panel.
 */
#include "game/puzzle/play/ui_main.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/screen_buttons.h"
#include "game/core/tool.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/ad_gates.h"
#include "game/online/quarnel_app.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"
#include "game/puzzle/play/ui_guide_panel.h"
#include "game/tables/next_unlock_config.h"

ENGINE_REGISTER_COMPONENT(UIMain);

namespace {

// Items whose unlock spans two levels: the tip waits for the one that completes them.
bool SpansTwoLevels(const std::string& item) {
  // The match is exact and case-sensitive, so these strings must stay equal to the spritename
  // values in the unlock table.
  return item == "Donut" || item == "Hot dog sandwich" || item == "Salmon Sushi";
}

bool Playing() {
  return DataMgr::gameState == GameState::GamePlaying;
}

void SendClick(const char* event) {
  QuarnelApp::CustomEvent(event, DataMgr::GetVer());
}

// Destroys a tutorial overlay that is up and forgets it.
template <class Panel>
void CloseGuide(engine::Ref<Panel>& field, const char* screen) {
  // An overlay that exists but is inactive is left alone, and its reference is kept.
  if (!field || !field->gameObject().activeInHierarchy()) return;
  UIManager::Instance()->DestroyUI(screen);
  // The parameter is a reference to the controller's own field, so this clears it there.
  field = nullptr;
}

}  // namespace

UIMain* UIMain::Current() {
  return current_.get();
}

void UIMain::Start() {
  // Current() does not return this bar before Start has run.
  current_ = this;
  OnPlayerDataChange();
  using screen_buttons::OnClick;
  OnClick(btnReturn, this, &UIMain::OnBtnReturn);
  OnClick(btnRestart, this, &UIMain::OnBtnRestart);
  OnClick(btnReBack, this, &UIMain::OnBtnReBack);
  OnClick(btnRecycleBox, this, &UIMain::BtnReycleBox);
  HideBtnBoxRecycleBox();
  // Decided once, here; a later change of modetype does not update the button.
  if (btnReBack) btnReBack->gameObject().SetActive(DataMgr::modetype == modeType::clickmode);
  ActiveDesignTips();
}

void UIMain::OnDestroy() {
  UIBase::OnDestroy();
  // Clears the reference only if it still points here, so destroying an old bar cannot unregister
  // a newer one that has already started.
  if (current_.get() == this) current_ = nullptr;
}

void UIMain::OnEnableUI() {
  OnPlayerDataChange();
}

void UIMain::AddEventHandlers() {
  EventManager::AddEvent(EventName::OnPlayerDataChange, this, &UIMain::OnPlayerDataChange);
  EventManager::AddEvent(EventName::OnLanguageChange, this, &UIMain::OnLanguageChange);
}

// Must mirror AddEventHandlers entry for entry, with the same event names and methods.
void UIMain::RemoveEventHandlers() {
  EventManager::RemoveEvent(EventName::OnPlayerDataChange, this, &UIMain::OnPlayerDataChange);
  EventManager::RemoveEvent(EventName::OnLanguageChange, this, &UIMain::OnLanguageChange);
}

void UIMain::OnPlayerDataChange() {
  if (txtCoin) txtCoin->text = engine::ToText(DataMgr::playerData.coin);
  if (txtDay) txtDay->text = "DAY." + engine::ToText(DataMgr::curLevel);
}

void UIMain::ActiveDesignTips() {
  const double previous = DataMgr::curLevel - 1;
  // On level 1 previous is 0, so there is no earlier level to look up and the tip is hidden.
  if (previous <= 0) {
    if (trsDesign) trsDesign->gameObject().SetActive(false);
    return;
  }
  const Class_NextUnlockConfig* row = NextUnlockConfig::list.Find(previous);
  if (!row) return;
  // An item at endprogress 60 shows no tip, nor does "Donut" at 100; an item at 100 that is not on
  // the two-level list does.
  const bool shows = row->endprogress == 100 && !SpansTwoLevels(row->spritename);
  if (shows) {
    if (imgDesign)
      imgDesign->sprite = engine::Resources::Load<engine::Sprite>("Image/UnlockSprite/" + row->spritename);
    if (txtDesignTips) txtDesignTips->text = "DESIGN THE " + Tool::RemoveNumber(row->spritename);
  }
  if (trsDesign) trsDesign->gameObject().SetActive(shows);
}

void UIMain::ActiveBtnBoxRecycleBox() {
  if (btnRecycleBox) btnRecycleBox->gameObject().SetActive(true);
}

void UIMain::HideBtnBoxRecycleBox() {
  if (btnRecycleBox) btnRecycleBox->gameObject().SetActive(false);
}

void UIMain::BtnReycleBox() {
  // As the other buttons: the completion puts the box back itself, and counts that recycle.
  if (!Playing()) return;
  UIGame* game = UIGame::Current();
  if (game && game->putInModeDrag) game->putInModeDrag->ReycleBoxAni();
}

void UIMain::OnBtnReturn() {
  if (!Playing()) return;
  SendClick("UIMain-btnReturn-click");
  // Set before PlayIntAD, which copies the index as soon as it is called.
  clickBtnIndex = kReturn;
  PlayIntAD();
}

void UIMain::OnBtnRestart() {
  if (!Playing()) return;
  SendClick("UIMain-btnRestart-click");
  clickBtnIndex = kRestart;
  PlayIntAD();
}

void UIMain::OnBtnReBack() {
  if (!Playing()) return;
  SendClick("UIMain-btnReBack-click");
  clickBtnIndex = kUndo;
  clickbtnReBackNum += 1;
  // Presses one to four undo at once. The fifth brings the count to 5, which fails this test, so
  // it resets the count and takes the gate; the sixth counts as one again.
  if (clickbtnReBackNum < kUndosPerAdvertisement) {
    CloseThisPanel();
    return;
  }
  clickbtnReBackNum = 0;
  PlayIntAD();
}

void UIMain::PlayIntAD() {
  // The action is the one chosen now, even if another button is pressed while the ad shows.
  const int action = clickBtnIndex;
  // The callback holds a Ref instead of a bare this, and tests it, because the bar may be gone by
  // the time the gate answers. In that case the chosen action is dropped.
  engine::Ref<UIMain> self(this);
  AdGates::Interstitial(AdSites::LevelBar, [self, action] {
    if (!self) return;
    self->clickBtnIndex = action;
    self->CloseThisPanel();
  });
}

// Despite its name it leaves the bar itself open. Without a level controller it does nothing, and
// the overlays stay too.
void UIMain::CloseThisPanel() {
  UIGame* game = UIGame::Current();
  if (!game) return;
  // The overlays go first, before the controller leaves, restarts or rewinds the level under them.
  CloseGuide(game->uiGuidePanel, UIName::UIGuidePanel);
  CloseGuide(game->uiGuidePanel2, UIName::UIGuidePanel2);
  CloseGuide(game->uiGuidePanel3, UIName::UIGuidePanel3);
  switch (clickBtnIndex) {
    case kReturn:
      game->ReturnHome();
      break;
    case kRestart:
      game->RestartLevel();
      break;
    case kUndo:
      game->Reback();
      break;
    default:
      break;
  }
}
