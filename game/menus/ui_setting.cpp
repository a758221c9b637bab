/*
 * Copies DataMgr::playerData into the controls when the screen is enabled, and writes each change
 * back through their listeners. Filling uses the WithoutNotify setters, so showing a stored value
 * does not count as a change and triggers no save. A new language is stored by Change and then
 * announced by an event that this screen follows too, to relabel its own options.
 */
#include "game/menus/ui_setting.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "game/core/audio_mgr.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/interface_language.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/menus/adid_line.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"

ENGINE_REGISTER_COMPONENT(UISetting);

void UISetting::AddOptions() {
  // Cleared first because this runs again at each language change; otherwise the labels would pile
  // up.
  list_tempOptions.clear();
  curListId.clear();
  for (int i = 0; i < 12; ++i) {
    list_tempOptions.push_back(DataMgr::GetLanguage(kOptionRows[i]));
    curListId[i] = i;
  }
}

void UISetting::ShowCaption() {
  if (!dropdownLanguage || !dropdownLanguage->captionText) return;
  // Option 1 stands in for a language without an option: language 5 shows label 5, language 40
  // shows label 1. AddOptions has to run first, as the label is read without a size check.
  int option = 1;
  for (const auto& [position, language] : curListId)
    if (language == DataMgr::playerData.curLanguage) {
      option = position;
      break;
    }
  dropdownLanguage->captionText->text = list_tempOptions[static_cast<size_t>(option)];
}

void UISetting::UpdateDropDownItem() {
  if (!dropdownLanguage) return;
  dropdownLanguage->ClearOptions();
  AddOptions();
  dropdownLanguage->AddOptions(list_tempOptions);
  ShowCaption();
  dropdownLanguage->SetValueWithoutNotify(DataMgr::playerData.curLanguage);
  ShowCaption();  // a language beyond the options keeps option 1's label
  engine::Ref<UISetting> self(this);
  // The returned id is kept so that OnDestoryUI can remove this listener.
  changeListener_ = dropdownLanguage->onValueChanged.AddListener([self](int index) {
    if (self) self->Change(index);
  });
}

void UISetting::OnEnableUI() {
  UpdateDropDownItem();
  const PlayerData& player = DataMgr::playerData;
  // The record stores mutes while the switches mean on, hence the negation for sound and music.
  // Vibration is stored as on and is copied directly.
  if (toggleSound) toggleSound->SetIsOnWithoutNotify(!player.isSoundMute);
  if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(!player.isBGMMute);
  if (toggleVibration) toggleVibration->SetIsOnWithoutNotify(player.isVibrate);
  OnLanguageChange();
}

void UISetting::OnDestoryUI() {
  if (dropdownLanguage && changeListener_ >= 0)
    dropdownLanguage->onValueChanged.RemoveListener(changeListener_);
  // -1 means no listener, so a second call removes nothing.
  changeListener_ = -1;
}

void UISetting::AddEventHandlers() {
  EventManager::AddEvent(EventName::OnLanguageChange, this, &UISetting::OnLanguageChange);
}

void UISetting::RemoveEventHandlers() {
  EventManager::RemoveEvent(EventName::OnLanguageChange, this, &UISetting::OnLanguageChange);
}

void UISetting::Start() {
  screen_buttons::OnClick(btnClose, [] { UIManager::Instance()->DestroyUI(UIName::UISetting); });
  if (toggleSound)
    toggleSound->onValueChanged.AddListener([](bool on) {
      DataMgr::playerData.isSoundMute = !on;
      // AudioMgr keeps its own copy of the flag, which has to follow the record whenever its
      // instance exists.
      if (AudioMgr::This) AudioMgr::This->isSoundMute = !on;
      DataMgr::SavePlayerData();
      AudioMgr::SetSoundMute(!on);
    });
  if (toggleMusic)
    toggleMusic->onValueChanged.AddListener([](bool on) {
      DataMgr::playerData.isBGMMute = !on;
      if (AudioMgr::This) AudioMgr::This->isBGMMute = !on;
      DataMgr::SavePlayerData();
      AudioMgr::SetBGMMute(!on);
    });
  if (toggleVibration)
    toggleVibration->onValueChanged.AddListener([](bool on) {
      DataMgr::playerData.isVibrate = on;
      DataMgr::SavePlayerData();
    });

  waitingForId_ = SetUpAccountLine(txtADID.get(), btnADID.get(), btnDelete.get());
}

bool UISetting::SetUpAccountLine(engine::Text* txt, engine::Button* copy, engine::Button* erase) {
  const bool deleted = DataMgr::playerData.isDeletedAccount;
  screen_objects::Show(txt, !deleted);
  screen_objects::Show(copy, !deleted);
  screen_objects::Show(erase, !deleted);
  if (deleted) return false;
  screen_buttons::OnClick(copy, &UISetting::BtnADID);
  screen_buttons::OnClick(erase, &UISetting::BtnDelete);
  // adid_line::Show reports whether the id is there, so the negated result tells the caller to
  // keep asking.
  return !adid_line::Show(txt);
}

void UISetting::Update() {
  // Once the id has been shown the flag stays false and the polling ends.
  if (waitingForId_) waitingForId_ = !adid_line::Show(txtADID.get());
}

void UISetting::OnLanguageChange() {
  AddOptions();
  if (dropdownLanguage) {
    // The labels are replaced in place, which leaves the selection and the listener alone. The
    // loop stops at the shorter of the two lists.
    auto& options = dropdownLanguage->options;
    for (size_t i = 0; i < options.size() && i < list_tempOptions.size(); ++i)
      options[i].text = list_tempOptions[i];
  }
  ShowCaption();
}

void UISetting::Change(int index) {
  auto it = curListId.find(index);
  if (it == curListId.end()) return;
  // Stored before the event goes out, because handlers read curLanguage from the record,
  // ShowCaption among them.
  DataMgr::playerData.curLanguage = it->second;
  QuarnelApp::CustomEvent(SDKCustomEventName::Language, DomainAbbreviationName(it->second));
  DataMgr::SavePlayerData();
  EventManager::DispatchEvent(EventName::OnLanguageChange);
}

void UISetting::BtnADID() {
  engine::Application::SetClipboard(DataMgr::adid.Get());
}

void UISetting::BtnDelete() {
  // Deletes nothing itself; the click only opens the warning screen.
  UIManager::Instance()->OpenUI(UIName::UIWarning, nullptr, true);
}
