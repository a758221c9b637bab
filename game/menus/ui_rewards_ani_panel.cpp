/*
 * Runs the coin reward from Start to its own removal without input from the player. Start credits
 * the coins and fills list_curCreateItem, PlayAni stores the two end points in initPos and
 * targetPos, and the StartAni sequence reads all three over the following frames. The flight of
 * the last list entry calls OnLastCoinArrived, which announces the new balance and closes the
 * screen.
 */
#include "game/menus/ui_rewards_ani_panel.h"

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/random.h"
#include "engine/tween/tween.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/menus/ui_start.h"
#include "game/puzzle/play/ui_main.h"

ENGINE_REGISTER_COMPONENT(UIRewardsAniPanel);

using engine::Vector3;

namespace {

// The coin counter's icon beside its number, or the number when the counter has no icon.
engine::Transform* CounterIcon(const engine::Ref<engine::Text>& coins) {
  if (!coins) return nullptr;
  engine::Transform* bar = coins->transform().parent();
  // A text without a parent, or whose parent has no child "icon", falls back to its own transform,
  // so a counter that exists always yields a place to fly to.
  engine::Transform* icon = bar ? bar->Find("icon") : nullptr;
  return icon ? icon : &coins->transform();
}

// The registered screen `name` as its own class while it shows, else none.
template <class Screen>
Screen* Showing(const std::string& name) {
  UIManager* screens = UIManager::Instance();
  // GetUIActive is asked first, so uis.at() is reached only for a screen reported as active. A
  // screen of another class comes out of the cast as nullptr.
  return screens->GetUIActive(name) ? dynamic_cast<Screen*>(screens->uis.at(name).get()) : nullptr;
}

// The coin counter behind the pop-up: the in-level bar's while a level is played, the home
// screen's otherwise; none when neither shows.
engine::Transform* ShownCoinCounter() {
  // A showing in-level bar decides the result even without a txtCoin: the answer is then nullptr
  // and the home screen is not tried.
  if (auto* bar = Showing<UIMain>(UIName::UIMain)) return CounterIcon(bar->txtCoin);
  if (auto* home = Showing<UIStart>(UIName::UIStart)) return CounterIcon(home->txtCoin);
  return nullptr;
}

}  // namespace

void UIRewardsAniPanel::Start() {
  if (item) {
    // The copies below are made from this object as it stands, so the sprite has to be set first.
    item->sprite = coinSprite;
    screen_objects::Show(item, false);
  }
  coin = 100;
  if (txtCoin) {
    txtCoin->text = std::to_string(coin);
    screen_objects::Show(txtCoin, false);
  }
  if (item) {
    for (int i = 0; i < kCoinCopies; ++i) {
      engine::GameObject* copy = engine::Instantiate(item->gameObject(), &transform());
      list_curCreateItem.emplace_back(copy);
    }
    screen_objects::Show(item, true);
  }
  screen_objects::Show(txtCoin, true);
  // Credited and saved before the first coin moves, so a pop-up closed halfway loses nothing. The
  // change event waits for OnLastCoinArrived, which keeps the refresh in step with the landing.
  DataMgr::playerData.coin += coin;
  DataMgr::SavePlayerData();
  // The template places coinPoint for one screen; the coins land on the counter that shows.
  if (engine::Transform* counter = ShownCoinCounter(); counter && coinPoint)
    coinPoint->SetPosition(counter->position());
  PlayAni({0, 0, 0}, coinPoint ? coinPoint->position() : Vector3{0, 0, 0});
}

void UIRewardsAniPanel::PlayAni(const Vector3& from, const Vector3& to) {
  initPos = from;
  targetPos = to;
  for (auto& copy : list_curCreateItem) {
    if (!copy) continue;
    screen_objects::Show(copy, true);
    // A flight left from an earlier call would go on pulling the copy to its old target while
    // StartAni scatters it.
    engine::Tweens::Kill(copy->transform());
  }
  StartSequence("StartAni", StartAni());
}

engine::Sequence UIRewardsAniPanel::StartAni() {
  for (auto& copy : list_curCreateItem) {
    if (!copy) continue;
    const float x = static_cast<float>(engine::Random::Range(-kScatter, kScatter + 1));
    const float y = static_cast<float>(engine::Random::Range(-kScatter, kScatter + 1));
    copy->transform().SetLocalPosition(initPos + Vector3{x, y, 0});
    screen_objects::Show(copy, true);
    co_await engine::Wait(kScatterStep);
  }
  // Flights overlap: a coin needs 0.15 s and the next starts after 0.1 s. With ten copies the last
  // one starts about 0.9 s after the first and lands at about 1.05 s.
  for (size_t i = 0; i < list_curCreateItem.size(); ++i) {
    engine::GameObject* copy = list_curCreateItem[i].get();
    if (!copy) continue;
    engine::Tween flight = engine::Tweens::DOMove(copy->transform(), targetPos, kFlight);
    flight.SetEase(engine::Ease::Linear);
    if (i + 1 == list_curCreateItem.size()) {
      // The tween can outlast the panel, so the callback holds a Ref and tests it instead of using
      // a bare this.
      engine::Ref<UIRewardsAniPanel> self(this);
      flight.OnComplete([self] {
        if (self) self->OnLastCoinArrived();
      });
    }
    co_await engine::Wait(kFlightStep);
  }
}

void UIRewardsAniPanel::OnLastCoinArrived() {
  screen_objects::Show(item, false);
  screen_objects::Show(txtCoin, false);
  // The balance was raised in Start, so handlers already read the new amount. DestroyUI comes last
  // because it ends this panel.
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  UIManager::Instance()->DestroyUI(UIName::UIRewardsAniPanel);
}
