#include "game/puzzle/play/puzzle_services.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/core/ui_tips_manager.h"

void PuzzleToast(const std::string& text, float seconds) {
  // The message goes to the log too, so that a missing level is on record without a screen.
  engine::Log::Warning("toast (" + engine::ToText(seconds) + " s): " + text);
  if (UITipsManager::Instance) UITipsManager::Instance->ShowTips(text, seconds);
}
