/*
 * Carries a level from the home screen into play and back. StartLevel reads and stacks the boxes,
 * opens the in-level bar and starts the opening sequence; ReturnHome stops that sequence, cleans
 * the level away and reads the boxes again to stand behind the home screen. Both switch the put-in
 * panel off, so input stays closed until OpenUIBtnAndPanel. How much a read makes depends on the
 * game state, so the state has to be set before InitAcitveBox runs.
 */
#include "game/puzzle/play/ui_game.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/editor/delete_panel.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/play_camera.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_main.h"

ENGINE_REGISTER_COMPONENT(UIGame);

namespace {

template <class T>
void SetObjectActive(const engine::Ref<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

}  // namespace

UIGame* UIGame::Current() {
  if (named) return named.get();
  return current_.get();
}

void UIGame::OnAwake() {
  current_ = this;
  DataMgr::isEditorLevel = false;
}

void UIGame::Start() {
  SetObjectActive(putInModeDrag, false);
  SetObjectActive(deletePanel, false);
  if (foodTray) foodTray->gameObject().SetActive(false);
  SetObjectActive(gamePS, true);
}

void UIGame::OnDestroy() {
  UIBase::OnDestroy();
  // A later controller may have awoken and taken current_ over, so only an entry that still points
  // here is cleared.
  if (current_.get() == this) current_ = nullptr;
}

void UIGame::StartLevel() {
  SetObjectActive(putInModeDrag, false);
  SetObjectActive(deletePanel, false);
  if (foodTray) foodTray->gameObject().SetActive(false);
  InitAcitveBox();
  UIManager::Instance()->OpenUI(UIName::UIMain, false);
  DataMgr::levelStartTime = static_cast<double>(DataMgr::GetTime());
  StopSequence(kOpeningSequence);
  StartSequence(kOpeningSequence, PlayStart());
}

void UIGame::InitAcitveBox() {
  Read(DataMgr::curLevel);
  ActiveBox();
  CameraInit();
}

void UIGame::ShowCameraPose(const engine::Vector3& position, const engine::Vector3& euler) {
  if (GameCamera) play_camera::Show(*GameCamera, position, euler);
}

void UIGame::CameraInit() {
  ShowCameraPose(gamecamera_init_pos, gamecamera_init_euler);
}

void UIGame::CameraMove() {
  if (!GameCamera) return;
  play_camera::Glide(*GameCamera, gamecamera_init_pos, gamecamera_init_euler, gamecamera_target_pos,
                     gamecamera_target_euler);
}

void UIGame::LeaveLevel() {
  const GameState state = DataMgr::gameState;
  if (state != GameState::GamePlaying && state != GameState::GameOver) return;
  // Has to come before ReturnHome, which sets the state to Start and reads DataMgr::curLevel
  // again: the home screen then stands before the next level's boxes, not the won one's.
  if (state == GameState::GameOver) MoveOnFromWonLevel();
  CloseTutorialOverlays();
  ReturnHome();
}

void UIGame::ReturnHome() {
  StopSequence(kOpeningSequence);
  // The glide and the lid are stopped while the camera and curTopBox can still be reached;
  // CleanLevel destroys the boxes right after.
  if (GameCamera) engine::Tweens::Kill(*GameCamera);
  // A level without boxes has no lid to stop.
  if (curTopBox && curTopBox->boxItemAni) curTopBox->boxItemAni->StopAll();
  CleanLevel();
  CloseUIBtnAndPanel();
  DataMgr::gameState = GameState::Start;
  UIManager::Instance()->DestroyUI(UIName::UIMain);
  UIManager::Instance()->OpenUI(UIName::UIStart, false);
  // With the state now Start, this read makes boxes only and no foods, dishes or targets.
  InitAcitveBox();
}

void UIGame::OpenUIBtnAndPanel() {
  SetObjectActive(putInModeDrag, true);
}

void UIGame::CloseUIBtnAndPanel() {
  SetObjectActive(putInModeDrag, false);
}

void UIGame::ResetPutIn() {
  if (putInModeDrag) putInModeDrag->ResetLocks();
  // Cleared here as well, so that the selection goes even when no panel is set.
  DataMgr::curSeleteBox_Click = nullptr;
  DataMgr::curSeleteDish_Click = nullptr;
}

void UIGame::ShowRecycleButton(bool shown) {
  UIMain* bar = UIMain::Current();
  if (!bar) return;
  if (shown)
    bar->ActiveBtnBoxRecycleBox();
  else
    bar->HideBtnBoxRecycleBox();
}
