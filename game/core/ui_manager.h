#pragma once
// The screen registry: creates a screen from its template "Prefabs/UI/<name>" on first use,
// keeps it under its name, shows it in front of the others, hides it or destroys it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic_raycaster.h"
#include "game/core/ui_base.h"

class UIManager : public engine::Component {
 public:
  engine::Ref<engine::Transform> mainCanvas;
  engine::Ref<engine::Transform> PopCanvas;
  std::string LastLevelName;
  std::vector<engine::Ref<engine::GraphicRaycaster>> list_graphicRaycaster;
  std::map<std::string, engine::Ref<UIBase>> uis;
  ENGINE_FIELDS(UIManager, mainCanvas, PopCanvas, LastLevelName, list_graphicRaycaster)

  // The scene's registry: the first found; any other registry's object is destroyed. Raises
  // an error when the loaded scenes hold none.
  static UIManager* Instance();

  UIBase* OpenUI(const std::string& name, std::function<void()> callback, bool isPopUI);
  UIBase* OpenUI(const std::string& name, bool isPopUI = false) { return OpenUI(name, nullptr, isPopUI); }
  template <class T>
  T* GetUI(const std::string& name, bool isPopUI = false) {
    UIBase* ui = OpenUI(name, isPopUI);
    return ui ? ui->gameObject().GetComponent<T>() : nullptr;
  }
  void CloseUI(const std::string& name, bool isDestory);
  void DestroyUI(const std::string& uiName);
  void DestroyUI(UIBase* uiBase);
  void CloseAllUI();
  bool GetUIIsOpened(const std::string& name) const;
  bool GetUIActive(const std::string& name) const;
  void ConTrollerScreenClick(bool isCanClick);

  void OpenLevel(double level);
  void DestroyLevelUI(double level);
  std::string GetUILevelName(double level) const;


 private:
  UIBase* Registered(const std::string& name) const;
  void FallBackToHome();
};
