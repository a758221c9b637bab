#pragma once
// The seven-day sign-in: a day cell per day, a claim button for today's reward, a next-day
// button that claims the following day at once for a rewarded video, and a countdown to local
// midnight. Rewards alternate between coins and lid stickers for the decoration editor.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

// One day cell.
class ItemSignIn : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objCurDay;  // the day to claim next
  engine::Ref<engine::GameObject> objGet;     // a claimed day
  ENGINE_FIELDS(ItemSignIn, objCurDay, objGet)

  // 0 future day, 1 the day to claim next, 2 claimed; any other value changes nothing.
  void Active(int type);
};

// A day's reward: coins or a sticker number.
struct SignInReward {
  double coins = 0;
  double sticker = 0;  // 0: none
};

class UISignIn : public UIBase {
 public:
  engine::Ref<engine::Button> btnClose, btnClaim, btnNextDay;
  engine::Ref<engine::Text> txtCoin, txtTime;
  std::vector<engine::Ref<ItemSignIn>> list_ItemSignIn;  // the seven cells in day order
  engine::Ref<engine::Image> imgNextDay;                 // taken from btnNextDay when the screen starts
  bool isPlayTimeDown = false;
  int64_t date = 0;  // seconds left until local midnight
  ENGINE_FIELDS_WITH_BASE(UISignIn, UIBase, btnClose, btnClaim, btnNextDay, txtCoin, txtTime, list_ItemSignIn)

  // The reward by the number of days already claimed (0 to 6).
  static constexpr int kDays = 7;  // "seven or more" claimed is the finished week
  static const std::array<SignInReward, kDays>& Rewards();

  void OnAwake() override {}
  void OnEnableUI() override {}
  // Stops the countdown.
  void OnDestoryUI() override;
  void Start() override;
  void AddEventHandlers() override;
  void RemoveEventHandlers() override;

  // Sets the buttons and day cells for the record and today's date (and starts the countdown).
  void RefreshItem();
  // Grants the next day's reward, stamps the claim and saves.
  void GetAward();
  void PlayTimeDown();
  void OnPlayerDataChange();

 private:
  // Counts down to midnight each second; at the turn of the day the screen refreshes.
  engine::Sequence TimeDown();

  int refreshedDay_ = 0;  // the local day (yyyymmdd) the buttons and cells were last set for
};
