/*
 * Keeps created screens in uis under the name that also completes their template path. OpenUI
 * fills the map on first use and later reactivates the stored object; CloseUI either hides the
 * screen, which leaves it registered, or has DestroyUI remove the entry and destroy the object.
 * Since entries turn empty when a screen is destroyed elsewhere, lookups by name go through
 * Registered, which answers null both for that and for an unknown name.
 */
#include "game/core/ui_manager.h"

#include <stdexcept>

#include "engine/assets/component_registry.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/data_path.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/ui_call_back.h"
#include "game/core/ui_name.h"
#include "game/tables/level_config.h"

ENGINE_REGISTER_COMPONENT(UIManager);

namespace {

engine::Ref<UIManager> g_instance;

// A template by resource path; a missing one is an error to the caller.
std::shared_ptr<const engine::Prefab> LoadTemplate(const std::string& path) {
  auto prefab = engine::Resources::LoadPrefab(path);
  if (!prefab) throw std::runtime_error("no screen template " + path);
  return prefab;
}

}  // namespace

UIManager* UIManager::Instance() {
  // The cached reference empties when the registry is destroyed, and the next call then searches
  // again.
  if (g_instance) return g_instance.get();
  auto all = engine::FindObjectsOfType<UIManager>(true);
  if (all.empty()) throw std::runtime_error("the loaded scenes hold no screen registry (UIManager)");
  g_instance = all.front();
  for (size_t i = 1; i < all.size(); ++i) engine::Destroy(&all[i]->gameObject());
  return g_instance.get();
}

UIBase* UIManager::Registered(const std::string& name) const {
  auto it = uis.find(name);
  return it == uis.end() ? nullptr : it->second.get();
}

UIBase* UIManager::OpenUI(const std::string& name, std::function<void()> callback, bool isPopUI) {
  UIBase* ui = Registered(name);
  if (!ui) {
    uis.erase(name);  // a screen destroyed from outside leaves an empty entry
    auto prefab = LoadTemplate(std::string(DataPath::UIPath) + name);
    engine::Transform* parent = isPopUI ? PopCanvas.get() : mainCanvas.get();
    engine::GameObject* object = prefab->Instantiate(parent);
    ui = object->GetComponent<UIBase>();
    // A template without a screen component is removed before anything is registered, so the
    // failed open leaves neither an entry nor a stray object under the canvas.
    if (!ui) {
      engine::DestroyImmediate(object);
      throw std::runtime_error("screen template " + name + " has no screen component");
    }
    object->SetName(name);
    uis[name] = ui;
  }
  if (callback) {
    auto* holder = ui->gameObject().GetComponent<UICallBack>();
    if (!holder)
      throw std::runtime_error("screen " + name + " was opened with a callback but has no UICallBack");
    // Set before activation, so hooks run by SetActive already find it. The button reads it at
    // click time, so reopening with another callback replaces the old one.
    holder->callback = std::move(callback);
  }
  ui->gameObject().SetActive(true);
  ui->transform().SetAsLastSibling();
  return ui;
}

void UIManager::CloseUI(const std::string& name, bool isDestory) {
  UIBase* ui = Registered(name);
  if (!ui) return;
  if (isDestory) {
    DestroyUI(name);
  } else {
    ui->gameObject().SetActive(false);
  }
}

void UIManager::DestroyUI(const std::string& uiName) {
  UIBase* ui = Registered(uiName);
  uis.erase(uiName);
  if (ui) engine::Destroy(&ui->gameObject());
}

void UIManager::DestroyUI(UIBase* uiBase) {
  if (!uiBase) return;
  const std::string& name = uiBase->gameObject().name();
  if (Registered(name)) {
    DestroyUI(name);
  } else {
    engine::Destroy(&uiBase->gameObject());
  }
}

void UIManager::CloseAllUI() {
  // Copy: hiding runs screen hooks, which may open or destroy screens.
  auto snapshot = uis;
  for (auto& [name, ui] : snapshot)
    if (ui) ui->gameObject().SetActive(false);
  engine::Log::Info("关闭所有UI");
}

// Also true for a hidden screen: after CloseUI(name, false) this still answers true, while
// GetUIActive answers false.
bool UIManager::GetUIIsOpened(const std::string& name) const {
  return Registered(name) != nullptr;
}

bool UIManager::GetUIActive(const std::string& name) const {
  UIBase* ui = Registered(name);
  return ui && ui->gameObject().activeInHierarchy();
}

void UIManager::ConTrollerScreenClick(bool isCanClick) {
  for (auto& raycaster : list_graphicRaycaster)
    if (raycaster) raycaster->SetEnabled(isCanClick);
}

// The name follows RealLevel, so levels sharing one share a screen: level 40 with RealLevel 7 gets
// the prefix followed by 7.
std::string UIManager::GetUILevelName(double level) const {
  if (!LevelConfig::list.Contains(level)) return "";
  return std::string(DataPath::UILevel) + engine::ToText(LevelConfig::list.Get(level).RealLevel);
}

void UIManager::DestroyLevelUI(double level) {
  DestroyUI(LastLevelName);
  DestroyUI(GetUILevelName(level));
}

void UIManager::FallBackToHome() {
  // Hiding comes first; the other order would hide the start screen again.
  CloseAllUI();
  OpenUI(UIName::UIStart, false);
}
