#pragma once
// The coin reward after a level: 100 coins are credited and saved at once, then ten coin
// copies scatter around the screen's centre and fly one after another to the coin counter;
// when the last one lands every coin display refreshes and the pop-up destroys itself.
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/sprite.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UIRewardsAniPanel : public UIBase {
 public:
  static constexpr int kCoinCopies = 10;
  static constexpr int kScatter = 50;           // units around initPos, each axis
  static constexpr float kScatterStep = 0.01f;  // seconds between two copies appearing
  static constexpr float kFlight = 0.15f;       // seconds of one coin's flight
  static constexpr float kFlightStep = 0.1f;    // seconds between two coins' starts

  engine::Ref<engine::Image> item;  // the coin picture that is copied for the flight
  engine::Ref<engine::Text> txtCoin;
  std::shared_ptr<engine::Sprite> coinSprite;
  engine::Ref<engine::Transform> coinPoint;  // where the coins fly to
  std::vector<engine::Ref<engine::GameObject>> list_curCreateItem;
  engine::Vector3 initPos{0, 0, 0};    // local, relative to the screen
  engine::Vector3 targetPos{0, 0, 0};  // world
  int coin = 0;
  ENGINE_FIELDS_WITH_BASE(UIRewardsAniPanel, UIBase, item, txtCoin, coinSprite, coinPoint)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;

  void PlayAni(const engine::Vector3& from, const engine::Vector3& to);

 private:
  engine::Sequence StartAni();
  void OnLastCoinArrived();
};
