/*
 * Animates the unlock progress of the current level and then either closes or reveals the item.
 * Start leads to ActiveNextUnlock, which looks up the level's row, starts one tween for the bar
 * and one for the label, and schedules OnComplete. The ways out meet in CloseUI, where closed_
 * lets only the first call through; closeBegun_ is raised earlier, at the click, so that further
 * clicks are ignored while the gate is pending.
 */
#include "game/menus/ui_new_item_unlocked.h"

#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/core/data_mgr.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"
#include "game/core/tool.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/ad_gates.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/next_unlock_config.h"

ENGINE_REGISTER_COMPONENT(UINewItemUnlocked);

namespace {
constexpr const char* kOnComplete = "OnComplete";
}

void UINewItemUnlocked::Start() {
  // Taken afresh when the pop-up starts; CloseUI later asks this token whether that level still
  // stands before it moves on.
  level_ = LevelToken::Current();
  screen_objects::Show(Progress, true);
  screen_objects::Show(Content, false);
  screen_buttons::OnClick(btnClose, this, &UINewItemUnlocked::OnCloseClicked);
  ActiveNextUnlock();
}

void UINewItemUnlocked::ShowPercent(float percent) {
  // Truncating keeps the label from running ahead: 99.9 reads 99%, and 100% appears only at the
  // full value.
  if (txtProgress) txtProgress->text = std::to_string(static_cast<long>(std::trunc(percent))) + "%";
}

void UINewItemUnlocked::ActiveNextUnlock() {
  const Class_NextUnlockConfig* row = NextUnlockConfig::list.Find(DataMgr::curLevel);
  // A level without a row has nothing to animate, so the pop-up closes at once and moves on as
  // after a normal close.
  if (!row) {
    CloseUI();
    return;
  }
  const auto start = static_cast<float>(row->startprogress);
  const auto end = static_cast<float>(row->endprogress);
  if (nextunlock) nextunlock->SetValue(start);
  ShowPercent(start);
  auto sprite = engine::Resources::Load<engine::Sprite>("Image/UnlockSprite/" + row->spritename);
  if (imgTarget) imgTarget->sprite = sprite;
  if (imgUnlockSprite) imgUnlockSprite->sprite = sprite;
  if (txtUnlockName) txtUnlockName->text = Tool::RemoveNumber(row->spritename);

  engine::Ref<UINewItemUnlocked> self(this);
  if (nextunlock) {
    engine::Ref<engine::Slider> bar = nextunlock;
    // The getter reads the bar's present value, which was set to the start percentage above. The
    // callbacks hold Refs and test them, as the bar may be gone before the tween ends.
    engine::Tweens::To([bar] { return bar ? bar->value() : 0.0f; },
                       [bar](float v) {
                         if (bar) bar->SetValue(v);
                       },
                       end, kBarSeconds)
        .SetTarget(*nextunlock)
        .SetEase(engine::Ease::Linear);
  }
  // Same range, time and ease as the bar, so the two stay in step; being separate, the label still
  // counts when the template has no bar.
  engine::Tweens::Float(start, end, kBarSeconds,
                        [self](float v) {
                          if (self) self->ShowPercent(v);
                        })
      .SetTarget(*this)
      .SetEase(engine::Ease::Linear);
  // At 1.2 seconds this fires 0.2 seconds after the bar's end, leaving the final value visible for
  // a moment. The name is what CancelInvoke uses to call it off.
  Invoke(
      kOnComplete, [this] { OnComplete(); }, kCompleteDelay);
}

void UINewItemUnlocked::OnComplete() {
  const Class_NextUnlockConfig* row = NextUnlockConfig::list.Find(DataMgr::curLevel);
  // A row from 40 to 70 closes here, while one from 70 to 100 goes on to the reveal.
  if (!row || row->endprogress != 100) {
    CloseUI();  // closes by itself, without the advertisement gate
    return;
  }
  screen_objects::Show(Progress, false);
  screen_objects::Show(Content, true);
}

void UINewItemUnlocked::OnCloseClicked() {
  if (closeBegun_) return;  // a close is under way (an advertisement, the no-network dialog)
  closeBegun_ = true;
  CancelInvoke(kOnComplete);
  AdGates::Interstitial(AdSites::UnlockClose, screen_buttons::WhileAlive(this, &UINewItemUnlocked::CloseUI));
}

void UINewItemUnlocked::CloseUI() {
  if (closed_) return;
  // Both flags go up before NextLevel runs, so a call that leads back here, or a late click, does
  // nothing.
  closed_ = closeBegun_ = true;
  CancelInvoke(kOnComplete);
  // The level this pop-up closes may have been cleaned meanwhile (the focus check reopened
  // the home screen): then only the pop-up goes.
  if (level_.alive()) {
    if (UIGame* game = UIGame::Current()) game->NextLevel();
  }
  UIManager::Instance()->DestroyUI(UIName::UINewItemUnlocked);
}
