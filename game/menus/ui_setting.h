#pragma once
// The settings pop-up: music, sound and vibration switches saved at once, the twelve interface
// languages, the advertising id with a copy button, and the entry to account deletion. The id
// line shows a placeholder until the SDK has told the id.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/ui_base.h"

class UISetting : public UIBase {
 public:
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Toggle> toggleMusic, toggleSound, toggleVibration;
  engine::Ref<engine::Dropdown> dropdownLanguage;
  std::vector<std::string> list_tempOptions;
  std::map<int, int> curListId;  // option position to language index
  engine::Ref<engine::Text> txtADID;
  engine::Ref<engine::Button> btnADID, btnDelete;
  ENGINE_FIELDS_WITH_BASE(UISetting, UIBase, txtTitle, btnClose, toggleMusic, toggleSound, toggleVibration,
                          dropdownLanguage, txtADID, btnADID, btnDelete)

  // The text-table row of each option's label, option i choosing language i.
  static constexpr int kOptionRows[12] = {19, 21, 20, 46, 47, 45, 50, 51, 52, 49, 48, 53};

  void OnAwake() override {}
  void OnEnableUI() override;
  void OnDestoryUI() override;
  void Start() override;
  // Follows the SDK's answer while the advertising id is not known yet.
  void Update() override;

  void AddOptions();
  void UpdateDropDownItem();
  void OnLanguageChange();
  void Change(int index);
  static void BtnADID();
  static void BtnDelete();
  // The id line, its copy button and the deletion entry, shared with the small id panel: a
  // deleted account hides all three. True while the id line still waits for the SDK.
  static bool SetUpAccountLine(engine::Text* txt, engine::Button* copy, engine::Button* erase);

 protected:
  // "OnLanguageChange" is followed while the screen is shown.
  void AddEventHandlers() override;
  void RemoveEventHandlers() override;

 private:
  void ShowCaption();
  int changeListener_ = -1;
  bool waitingForId_ = false;
};
