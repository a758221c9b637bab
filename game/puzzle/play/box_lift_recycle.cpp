// Box lift and recycle: a tapped box comes out of the stack (the boxes above it rise and close
// the gap), and the recycle puts it back. The recycle counts toward the interstitial shown on
// every second recycle.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/core/data_mgr.h"
#include "game/core/level_token.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/level_host.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_ads.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"

using engine::Wait;

namespace {

// The boxes above the one lifted move together: each to its own record height plus `rise`,
// in half a second.
void MoveUpperBoxes(const PutInModeDragPanel::Items& upper, float rise) {
  for (auto& up : upper)
    if (up) engine::Tweens::DOLocalMoveY(up->transform(), up->data.locpos.y + rise, 0.5f);
}

}  // namespace

void PutInModeDragPanel::SelectBoxAt(const engine::Vector2& screenPoint) {
  // Boxes come out of the stack only while the level is played: during the completion a lifted
  // box would stand out of its place while the lid closed over the gap.
  if (DataMgr::gameState != GameState::GamePlaying) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(PointerRay(screenPoint), hit) || !hit.collider) return;
  engine::GameObject& object = hit.collider->gameObject();
  if (object.layer() != defaultLayer_) return;
  auto* box = object.GetComponent<ObjItems>();
  if (!box || box->kind() != itemType::box) return;
  DataMgr::curSeleteBox_Click = box;
  if (box->checkPointManager) box->checkPointManager->ActivePointParent();
  isPlayBoxAni = true;
  BoxsSelectAni();
  GuideOnBoxSelected();
}

void PutInModeDragPanel::BoxsSelectAni() {
  list_UpItem.clear();
  bool above = false;
  for (auto& box : DataMgr::list_create_Box) {
    if (above && box) list_UpItem.push_back(box);
    above |= box.get() == DataMgr::curSeleteBox_Click.get();
  }
  StartSequence(kLiftSequence, StartBoxAni());
}

engine::Sequence PutInModeDragPanel::StartBoxAni() {
  engine::Ref<ObjItems> box = DataMgr::curSeleteBox_Click;
  const Items upper = list_UpItem;
  if (!box) {
    isPlayBoxAni = false;
    co_return;
  }
  MoveUpperBoxes(upper, 0.5f);
  co_await Wait(0.5f);
  if (!box) co_return ResetLiftLock();

  const engine::Vector3 lifted = LiftedBoxLocalPosition(*box);
  engine::Tweens::DOLocalMoveZ(box->transform(), lifted.z, 0.25f);
  co_await Wait(0.25f);
  if (!box) co_return ResetLiftLock();

  engine::Tweens::DOLocalMoveY(box->transform(), lifted.y, 0.25f);
  co_await Wait(0.25f);
  if (!box) co_return ResetLiftLock();

  if (!upper.empty() && upper.front()) {
    const float gap = upper.front()->data.locpos.y - box->data.locpos.y;
    MoveUpperBoxes(upper, -gap);
  }
  co_await Wait(0.5f);
  if (!box) co_return ResetLiftLock();

  LevelHost::Active().ShowRecycleButton(true);
  if (ObjItems* dish = DataMgr::curSeleteDish_Click.get()) {
    for (engine::Transform* child : dish->transform().children()) {
      auto* item = child->gameObject().GetComponent<ObjItems>();
      if (item && item->kind() == itemType::food) {
        DataMgr::curSeleteDish_Item_Index = item->data.index;
        break;
      }
    }
    ShowHintsForSelectedKind(true);
  }
  isPlayBoxAni = false;
}

engine::Vector3 LiftedBoxLocalPosition(const ObjItems& box) {
  const float depth = box.collider ? box.collider->bounds().size().z : 0.0f;
  const engine::Vector3 at = box.transform().localPosition();
  return {at.x, 1.0f, at.z - depth - 1.1f};
}

void PutInModeDragPanel::ResetLiftLock() {
  isPlayBoxAni = false;
}

void PutInModeDragPanel::ReycleBoxAni() {
  if (isReycleBoxTop) return;
  // Nothing is in hand (the box is gone or was never chosen): there is nothing to put back.
  if (!DataMgr::curSeleteBox_Click) return;
  isReycleBoxTop = true;
  PlayerData& player = DataMgr::playerData;
  if (player.isVip) {
    ReycleBox();
    return;
  }
  if (DataMgr::showIntADS && std::fmod(player.ClickBtnReycleBoxCount, 2.0) == 1.0) {
    player.ClickBtnReycleBoxCount += 1;
    DataMgr::SavePlayerData();
    const LevelToken token = LevelToken::Current();
    // The continuation holds no handle: it may outlive the scene, and finds the panel anew.
    putin_ads::RecycleGate([token] {
      PutInModeDragPanel* panel = Current();
      if (panel && token.alive()) panel->ReycleBox();
    });
    return;
  }
  ReycleBox();
  player.ClickBtnReycleBoxCount += 1;
  DataMgr::SavePlayerData();
}

void PutInModeDragPanel::ReycleBox() {
  StopSequence(kRecycleSequence);
  StartSequence(kRecycleSequence, StartReycleBoxAni());
}

engine::Sequence PutInModeDragPanel::StartReycleBoxAni() {
  engine::Ref<ObjItems> box = DataMgr::curSeleteBox_Click;
  const Items upper = list_UpItem;
  if (!box) {
    isReycleBoxTop = false;
    co_return;
  }
  CheckPointManager::HideAllGreenTips();
  if (box->checkPointManager) box->checkPointManager->HidePointParent();
  MoveUpperBoxes(upper, 0.5f);
  co_await Wait(0.5f);
  if (box) engine::Tweens::DOLocalMoveY(box->transform(), box->data.locpos.y, 0.25f);
  co_await Wait(0.25f);
  if (box) engine::Tweens::DOLocalMoveZ(box->transform(), box->data.locpos.z, 0.25f);
  co_await Wait(0.25f);
  MoveUpperBoxes(upper, 0);
  co_await Wait(0.5f);
  LevelHost::Active().ShowRecycleButton(false);
  DataMgr::curSeleteBox_Click = nullptr;
  isPlayBoxAni = false;
  isReycleBoxTop = false;
}
