#include "game/puzzle/puzzle_services.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"

void PuzzleToast(const std::string& text, float seconds) {
  // The toast screen shows it; until one is registered the message goes to the log.
  engine::Log::Warning("toast (" + engine::ToText(seconds) + " s): " + text);
}

std::string LevelTag(double level, double realLevel) {
  std::string number = engine::ToText(level);
  if (level < 10) number = "0" + number;
  return number + "L" + engine::ToText(realLevel);
}

std::string StageEnterEventName(double level, double realLevel) {
  std::string name = "%b-level%c-Enter";
  name.replace(name.find("%b"), 2, DataMgr::isOrganic ? "O" : "P");
  name.replace(name.find("%c"), 2, LevelTag(level, realLevel));
  return name;
}
