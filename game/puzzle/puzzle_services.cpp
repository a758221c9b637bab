#include "game/puzzle/puzzle_services.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/tool.h"
#include "game/core/ui_tips_manager.h"
#include "game/online/sdk_custom_event_name.h"

void PuzzleToast(const std::string& text, float seconds) {
  // The message goes to the log too, so that a missing level is on record without a screen.
  engine::Log::Warning("toast (" + engine::ToText(seconds) + " s): " + text);
  if (UITipsManager::Instance) UITipsManager::Instance->ShowTips(text, seconds);
}

std::string LevelTag(double level, double realLevel) {
  return Tool::NumberFormat(level) + "L" + engine::ToText(realLevel);
}

std::string StageEnterEventName(double level, double realLevel) {
  std::string name = SDKCustomEventName::StageEnter;
  name.replace(name.find("%b"), 2, DataMgr::isOrganic ? "O" : "P");
  name.replace(name.find("%c"), 2, LevelTag(level, realLevel));
  return name;
}
