#include "game/menus/ui_sign_in.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "engine/platform/clock.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"
#include "game/core/tool.h"
#include "game/core/tween_ext.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/ad_gates.h"

ENGINE_REGISTER_COMPONENT(ItemSignIn);
ENGINE_REGISTER_COMPONENT(UISignIn);

namespace {

// The local time now as "yyyy-MM-dd-HH:mm:ss".
std::string LocalStamp() {
  engine::LocalTime t = engine::Clock::Local();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

// Seconds from now to the start of tomorrow, local time. The start of tomorrow is looked up on
// the calendar rather than taken as 24 hours after today's: a day on which the clocks go forward
// or back is an hour shorter or longer. The turn of the day itself reads 0: it ends the old
// day's countdown, and the new day's starts at the next second.
int64_t SecondsToMidnight() {
  const int64_t now = engine::Clock::UnixSeconds();
  const engine::LocalTime t = engine::Clock::ToLocal(now);
  if (t.hour == 0 && t.minute == 0 && t.second == 0) return 0;
  if (const auto tomorrow = engine::Clock::FromLocal(t.year, t.month, t.day + 1, 0, 0, 0))
    return std::max<int64_t>(0, *tomorrow - now);
  return 86400 - (t.hour * 3600 + t.minute * 60 + t.second);
}

// Today's local date as one number (yyyymmdd), to notice the turn of the day.
int LocalDay() {
  const engine::LocalTime t = engine::Clock::Local();
  return t.year * 10000 + t.month * 100 + t.day;
}

}  // namespace

void ItemSignIn::Active(int type) {
  if (type < 0 || type > 2) return;
  screen_objects::Show(objCurDay, type == 1);
  screen_objects::Show(objGet, type == 2);
}

const std::array<SignInReward, UISignIn::kDays>& UISignIn::Rewards() {
  static const std::array<SignInReward, kDays> rewards = {{
      {250, 0},
      {0, 7},
      {300, 0},
      {0, 8},
      {350, 0},
      {0, 9},
      {550, 0},
  }};
  return rewards;
}

void UISignIn::AddEventHandlers() {
  EventManager::AddEvent(EventName::OnPlayerDataChange, this, &UISignIn::OnPlayerDataChange);
}

void UISignIn::RemoveEventHandlers() {
  EventManager::RemoveEvent(EventName::OnPlayerDataChange, this, &UISignIn::OnPlayerDataChange);
}

void UISignIn::Start() {
  OnPlayerDataChange();
  if (btnNextDay) imgNextDay = btnNextDay->gameObject().GetComponent<engine::Image>();
  screen_buttons::OnClick(btnClose, [] { UIManager::Instance()->DestroyUI(UIName::UISignIn); });
  screen_buttons::OnClick(btnClaim, this, &UISignIn::GetAward);
  screen_buttons::OnClick(btnNextDay, this, [](UISignIn& s) {
    AdGates::Rewarded(AdSites::SignInNextDay, screen_buttons::WhileAlive(&s, &UISignIn::GetAward));
  });
  RefreshItem();
}

void UISignIn::OnDestoryUI() {
  StopAllSequences();
  isPlayTimeDown = false;
}

void UISignIn::OnPlayerDataChange() {
  if (txtCoin) txtCoin->text = engine::ToText(DataMgr::playerData.coin);
}

void UISignIn::RefreshItem() {
  refreshedDay_ = LocalDay();
  PlayTimeDown();
  const PlayerData& player = DataMgr::playerData;
  if (player.reciveSignDays >= UISignIn::kDays) {
    screen_objects::Show(btnClaim, false);
    screen_objects::Show(btnNextDay, true);
    if (imgNextDay) imgNextDay->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
    if (btnNextDay) btnNextDay->SetInteractable(false);
  } else if (player.lastReciveSignDate.empty()) {
    screen_objects::Show(btnClaim, true);
    screen_objects::Show(btnNextDay, false);
    if (btnNextDay) btnNextDay->SetInteractable(true);
    screen_objects::Show(txtTime, false);
  } else {
    DataMgr::isSignInToday = Tool::IsToday(player.lastReciveSignDate);
    if (!DataMgr::isSignInToday && btnNextDay) btnNextDay->SetInteractable(true);
    screen_objects::Show(btnClaim, !DataMgr::isSignInToday);
    screen_objects::Show(btnNextDay, DataMgr::isSignInToday);
  }
  for (size_t i = 0; i < list_ItemSignIn.size(); ++i) {
    if (!list_ItemSignIn[i]) continue;
    const int day = static_cast<int>(i);
    list_ItemSignIn[i]->Active(day > player.reciveSignDays ? 0 : day == player.reciveSignDays ? 1 : 2);
  }
}

void UISignIn::GetAward() {
  PlayerData& player = DataMgr::playerData;
  // A week fully claimed (or a record that says more) grants nothing and stamps nothing.
  if (player.reciveSignDays >= kDays) return;
  if (player.reciveSignDays >= 0) {
    const SignInReward& reward = Rewards()[static_cast<size_t>(player.reciveSignDays)];
    player.coin += reward.coins;
    if (reward.sticker != 0) player.list_SignInUnlockSprite.push_back(reward.sticker);
  }
  player.lastReciveSignDate = LocalStamp();
  player.reciveSignDays += 1;
  DataMgr::SavePlayerData();
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  screen_objects::Show(txtTime, true);
  RefreshItem();
}

void UISignIn::PlayTimeDown() {
  if (isPlayTimeDown) return;
  isPlayTimeDown = true;
  StartSequence("TimeDown", TimeDown());
}

engine::Sequence UISignIn::TimeDown() {
  while (isPlayTimeDown) {
    // A screen left open across midnight shows the new day: today's claim comes back.
    if (LocalDay() != refreshedDay_) RefreshItem();
    date = SecondsToMidnight();
    if (txtTime) txtTime->text = TweenExt::ToHour(date);
    co_await engine::Wait(1.0f);
  }
}
