#include "game/startup/game_manager.h"

#include "engine/assets/component_registry.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/audio_mgr.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/net_work_manager.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"
#include "game/startup/language_manager.h"

ENGINE_REGISTER_COMPONENT(GameManager);

void GameManager::Awake() {
  Instance = this;
  UIGame::named = uiGame;
}

void GameManager::OnDestroy() {
  if (UIGame::named.get() == uiGame.get()) UIGame::named = nullptr;
}

void GameManager::Start() {
  // Each step stands alone: a failing step is logged and the start-up goes on, so that, say,
  // a banner that cannot be requested does not keep the player from the home screen.
  const std::pair<const char*, void (GameManager::*)()> steps[] = {
      {"RequestBanner", &GameManager::RequestBanner},
      {"LoadSave", &GameManager::LoadSave},
      {"ReadLanguage", &GameManager::ReadLanguage},
      {"ApplySoundSetting", &GameManager::ApplySoundSetting},
      {"ApplyMusicSetting", &GameManager::ApplyMusicSetting},
      {"ReportOpenGame", &GameManager::ReportOpenGame},
      {"OpenHomeScreen", &GameManager::OpenHomeScreen},
  };
  for (const auto& [name, step] : steps) {
    auto run = step;  // the guarded call takes a copy: Clang 14 lambdas cannot capture bindings
    engine::Guard(std::string("GameManager start-up step ") + name, [this, run] { (this->*run)(); });
  }
}

void GameManager::Update() {
  timeCD += engine::Time::deltaTime();
  if (timeCD >= 1) timeCD -= 1;
  EventManager::MainThreadCall();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) OnFocusRegained();
}

void GameManager::OnFocusRegained() {
  if (NetWorkManager::Instance) NetWorkManager::Instance->CheckNetWorkIsConnect();
}

// A 320 x 50 banner, not at the bottom, margin 0, left 0. The level editor, a designer's tool,
// requests no banner and reports no opening.
void GameManager::RequestBanner() {
  if (DataMgr::isEditorLevel) return;
  QuarnelSDK::QuarnelApp::CreateBanner(320, 50, false, 0, 0);
}

void GameManager::LoadSave() {
  DataMgr::LoadPlayerData();
}

void GameManager::ReadLanguage() {
  LanguageManager::ReadLanguage();
}

void GameManager::ApplySoundSetting() {
  AudioMgr::SetSoundMute(DataMgr::playerData.isSoundMute);
}

void GameManager::ApplyMusicSetting() {
  if (DataMgr::playerData.isBGMMute) {
    AudioMgr::SetBGMMute(true);
    return;
  }
  AudioMgr::SetBGMMute(false);
  AudioMgr::Play(MusicAudio::BackgroundMusic);
}

void GameManager::ReportOpenGame() {
  if (DataMgr::isEditorLevel) return;
  QuarnelSDK::QuarnelApp::CustomEvent(SDKCustomEventName::OpenGame, "1");
}

void GameManager::OpenHomeScreen() {
  if (DataMgr::isEditorLevel) return;
  UIManager::Instance()->OpenUI(UIName::UIStart, nullptr, false);
}
