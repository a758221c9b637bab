// The level screens' opening: a screen registry operation that reports the first entry of a level
// to analytics, so it stands above the SDK bridge rather than in the registry's own file.
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/data_path.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/ui_manager.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"
#include "game/tables/level_config.h"

// Switches to a level's screen: the previous level's UI is destroyed, a first entry is recorded
// and reported, and the screen is made from its model unless already registered, then activated as
// last sibling. A level without a config record, or a screen without a model, leads to the home
// fallback instead.
void UIManager::OpenLevel(double level) {
  if (DataMgr::curLevel != 0) DestroyLevelUI(DataMgr::curLevel);
  if (!LevelConfig::list.Contains(level)) {
    FallBackToHome();
    return;
  }
  DataMgr::curLevel = level;
  const double realLevel = LevelConfig::list.Get(level).RealLevel;
  // The name comes from RealLevel, so levels with the same RealLevel use the same screen.
  const std::string name = std::string(DataPath::UILevel) + engine::ToText(realLevel);
  PlayerData& player = DataMgr::playerData;
  // Only a level above the highest one entered so far is reported, and the mark is raised
  // afterwards. Example: with the mark at 4, opening 5 reports it and opening 5 again does not.
  if (player.EnterHightestLevel < level) {
    if (player.UnlockHightestLevel <= level) {
      QuarnelApp::LevelEnter(engine::ToText(level), true);
      QuarnelApp::LevelEnter("L" + engine::ToText(realLevel), true);
    }
    player.EnterHightestLevel = level;
    QuarnelApp::CustomEvent(SDKCustomEventName::Fill(SDKCustomEventName::StageEnter), DataMgr::GetVer());
  }
  if (!Registered(name)) {
    auto prefab = engine::Resources::LoadPrefab(std::string(DataPath::LevelUIPath) + name);
    if (!prefab) {
      FallBackToHome();
      return;
    }
    engine::GameObject* object = prefab->Instantiate(&transform());
    object->SetName(name);
    if (auto* ui = object->GetComponent<UIBase>()) uis[name] = ui;
  }
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  if (UIBase* ui = Registered(name)) {
    ui->gameObject().SetActive(true);
    ui->transform().SetAsLastSibling();
  }
  LastLevelName = name;
}
