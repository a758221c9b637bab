// The level controller's timed parts: the opening sequence (camera, clasps, lid, layout, first
// dish, tutorials), the completion sequence (recycle, lid and clasps close, particles, coin
// reward, unlock progress) and the move to the next level.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/level_token.h"
#include "game/core/tool.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/level_config.h"
#include "game/tables/next_unlock_config.h"

namespace {

constexpr float kCameraSeconds = 1.0f;
constexpr float kClaspSeconds = Buckle::kTurnSeconds;
constexpr float kAfterLidOpens = 1.0f;
constexpr float kGameOverDelay = 1.0f;
constexpr float kAfterRecycle = 1.5f;
constexpr float kBeforeParticles = kClaspSeconds;
constexpr float kBeforeReward = 0.4f;
constexpr float kBeforeUnlock = 1.2f;
constexpr double kDecorationOfferFrom = 6;
constexpr double kCoinSurpriseAbove = 2;
constexpr int kSignInDays = 6;

double LevelCount() {
  return static_cast<double>(LevelConfig::list.Count());
}

// The first child of `dish` that is a food, or nullptr.
ObjItems* FirstFoodOn(ObjItems& dish) {
  engine::Transform& t = dish.transform();
  for (int k = 0; k < t.childCount(); ++k) {
    auto* item = t.GetChild(k)->gameObject().GetComponent<ObjItems>();
    if (item && item->kind() == itemType::food) return item;
  }
  return nullptr;
}

ObjItems* FirstUnplacedOfKind(int kind) {
  auto list = DataMgr::dic_create_Foods.find(kind);
  if (list == DataMgr::dic_create_Foods.end() || list->second.empty()) return nullptr;
  for (auto& food : list->second)
    if (food && !food->isPutIn) return list->second.front().get();
  return nullptr;
}

UIManager* Screens() {
  return UIManager::Instance();
}

// Opens a screen; a screen that cannot be made is logged and the road goes on without it, so
// that one missing pop-up never strands the player between two levels.
bool Open(const char* name, bool popUp) {
  try {
    return Screens()->OpenUI(name, popUp) != nullptr;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("screen ") + name + " did not open: " + e.what());
    return false;
  }
}

}  // namespace

engine::Sequence UIGame::PlayStart() {
  CameraMove();
  co_await engine::Wait(kCameraSeconds);
  // A level without boxes has no clasps or lid to open.
  engine::Ref<ObjItems> top = curTopBox;
  if (top && top->boxItemAni) top->boxItemAni->PlayBuckleOpenAni(top->data.boxBuckleIndex);
  co_await engine::Wait(kClaspSeconds);
  if (top && top->boxItemAni) top->boxItemAni->PlayOpenAni();
  co_await engine::Wait(kAfterLidOpens);
  ActiveAll();
  OpenUIBtnAndPanel();
  SelectFirstDish();
  OpenDueTutorials();
}

void UIGame::SelectFirstDish() {
  if (DataMgr::modetype != modeType::clickmode || DataMgr::list_create_Dish.empty()) return;
  ObjItems* dish = DataMgr::list_create_Dish.front().get();
  if (!dish) return;
  DataMgr::curSeleteDish_Click = dish;
  engine::Tweens::Kill(dish->transform());
  dish->transform().SetLocalScale(dish->data.scale * kChosenDishGrowth);  // the chosen dish, larger
  ObjItems* box = DataMgr::curSeleteBox_Click.get();
  if (!box) return;
  DataMgr::curSeleteDish_Item_Index = -1;
  if (ObjItems* food = FirstFoodOn(*dish)) DataMgr::curSeleteDish_Item_Index = food->data.index;
  CheckPointManager::HideAllGreenTips();
  if (ObjItems* food = FirstUnplacedOfKind(DataMgr::curSeleteDish_Item_Index))
    if (box->checkPointManager) box->checkPointManager->SetPointActive(food);
}

void UIGame::OpenDueTutorials() {
  PlayerData& player = DataMgr::playerData;
  const double real = RealLevelOf(DataMgr::curLevel);
  struct Tutorial {
    bool& done;
    double realLevel;
    const char* screen;
  };
  const Tutorial tutorials[] = {{player.isGuide, 1, UIName::UIGuidePanel},
                                {player.isGuide2, 25, UIName::UIGuidePanel2},
                                {player.isGuide3, 7, UIName::UIGuidePanel3}};
  for (const Tutorial& tutorial : tutorials) {
    if (tutorial.done || real != tutorial.realLevel) continue;
    // Offered once: the flag is saved as the overlay opens.
    tutorial.done = true;
    DataMgr::SavePlayerData();
    DataMgr::isPlayingGuide = true;
    Open(tutorial.screen, true);
  }
}

void UIGame::PlayGameOver() {
  const LevelToken token = LevelToken::Current();
  engine::Ref<UIGame> self(this);
  Invoke(
      kCompletionDelay,
      [self, token] {
        if (self && token.alive()) self->StartPlayGameOver();
      },
      kGameOverDelay);
}

void UIGame::StartPlayGameOver() {
  StopSequence(kCompletionSequence);
  StartSequence(kCompletionSequence, PlayGameOverAni());
}

engine::Sequence UIGame::PlayGameOverAni() {
  if (DataMgr::list_create_Box.size() >= 2 && putInModeDrag) {
    engine::Ref<PutInModeDragPanel> panel = putInModeDrag;
    panel->ReycleBoxAni();
    co_await engine::Wait(kAfterRecycle);
    // The lid closes only over a full stack: a recycle held by its advertisement is waited for.
    // The wait is made before it is awaited: GCC destroys a closure built inside a co_await
    // expression twice, and this one owns a copy of the panel's handle.
    engine::WaitAwaiter recycled = engine::WaitUntil(
        [panel] { return !panel || (!panel->isReycleBoxTop && !DataMgr::curSeleteBox_Click); });
    co_await recycled;
  }
  engine::Ref<ObjItems> top = curTopBox;
  if (top && top->boxItemAni) {
    BoxItemAni& view = *top->boxItemAni;
    view.PlayCloseAni(top->data.boxBuckleIndex);
    co_await engine::Wait(view.LidSeconds());
  }
  for (auto& box : DataMgr::list_create_Box)
    if (box && box->putInParent) box->putInParent->SetActive(false);
  if (top && top->boxItemAni) {
    top->boxItemAni->PlayBuckleCloseAni(top->data.boxBuckleIndex);
    co_await engine::Wait(kBeforeParticles);
  }
  if (gamePS) gamePS->Play();
  co_await engine::Wait(kBeforeReward);
  Open(UIName::UIRewardsAniPanel, true);
  co_await engine::Wait(kBeforeUnlock);
  const double level = DataMgr::curLevel;
  const Class_NextUnlockConfig* unlock = NextUnlockConfig::list.Find(level);
  // The unlock pop-up moves on when it closes; without it the level moves on now.
  const bool unlockDue = level >= DataMgr::playerData.UnlockHightestLevel && unlock && unlock->isactive == 1;
  if (!unlockDue || !Open(UIName::UINewItemUnlocked, true)) NextLevel();
}

void UIGame::RecordFrontierPass() {
  PlayerData& player = DataMgr::playerData;
  const double level = DataMgr::curLevel;
  if (level != player.UnlockHightestLevel || player.UnlockHightestLevel + 1 > LevelCount()) return;
  if (player.PassHighestLevel < level) {
    player.PassHighestLevel = level;
    DataMgr::levelEndTime = static_cast<double>(Tool::GetDateTimeNow());
    const double real = RealLevelOf(level);
    QuarnelApp::CustomEvent(SDKCustomEventName::Fill(SDKCustomEventName::LevelPassUseTime),
                            engine::ToText(DataMgr::levelEndTime - DataMgr::levelStartTime));
    QuarnelApp::CustomEvent(SDKCustomEventName::TipsLevel + SDKCustomEventName::LevelTag(level),
                            engine::ToText(DataMgr::curLevelTipsTimes));
    QuarnelApp::LevelPass(engine::ToText(level));
    QuarnelApp::LevelPass("L" + engine::ToText(real));
  }
  player.UnlockHightestLevel += 1;
  DataMgr::SavePlayerData();
}

void UIGame::NextLevel() {
  // One completion moves on once: the unlock pop-up's close, its self-close and a late
  // advertisement continuation all find the state already moved on.
  if (DataMgr::gameState != GameState::GameOver) return;
  DataMgr::gameState = GameState::GamePlaying;
  MoveOnFromWonLevel();
  CloseTutorialOverlays();
  Screens()->DestroyUI(UIName::UIMain);
  CloseUIBtnAndPanel();
  Open(UIName::UIStart, false);
  InitAcitveBox();
  OpenDuePopUps();
}

void UIGame::MoveOnFromWonLevel() {
  RecordFrontierPass();
  DataMgr::curLevelPlaySliderIntAD = false;
  DataMgr::curLevel += 1;
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  if (DataMgr::curLevel > LevelCount()) DataMgr::curLevel = LevelCount();
}

void UIGame::CloseTutorialOverlays() {
  UIManager* screens = Screens();
  screens->DestroyUI(UIName::UIGuidePanel);
  screens->DestroyUI(UIName::UIGuidePanel2);
  screens->DestroyUI(UIName::UIGuidePanel3);
  uiGuidePanel = nullptr;
  uiGuidePanel2 = nullptr;
  uiGuidePanel3 = nullptr;
  DataMgr::isPlayingGuide = false;
}

void UIGame::OpenDuePopUps() {
  PlayerData& player = DataMgr::playerData;
  if (DataMgr::curLevel >= kDecorationOfferFrom) Open(UIName::UIDiy, true);
  if (!player.isTodayOpenSignIn) {
    player.isTodayOpenSignIn = true;
    DataMgr::SavePlayerData();
    Open(UIName::UISignIn, true);
  } else if (!player.lastReciveSignDate.empty() && player.reciveSignDays <= kSignInDays &&
             !Tool::IsToday(player.lastReciveSignDate)) {
    Open(UIName::UISignIn, true);
  }
  if (DataMgr::curLevel > kCoinSurpriseAbove && !player.isOpenSurprisedCoin) {
    player.isOpenSurprisedCoin = true;
    DataMgr::SavePlayerData();
    Open(UIName::UISurprisedCoin, true);
  }
}
