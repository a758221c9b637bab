// The level controller's rules: the win check after every placement, restart and undo.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/core/data_mgr.h"
#include "game/online/ad_gates.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"

namespace {

using engine::Ref;

bool AnyUnfilled(const DataMgr::LevelObjects& items) {
  return std::any_of(items.begin(), items.end(),
                     [](const Ref<ObjItems>& item) { return item && !item->isPutIn; });
}

// The dish of a food's ordinal, or nullptr.
DishItems* DishOf(const ObjItems& food) {
  auto dish = DataMgr::dic_create_dish.find(food.data.independentFoodParentIndex);
  return dish == DataMgr::dic_create_dish.end() ? nullptr : dish->second.get();
}

// The lowest step that still has an unfilled target; past the last step when every one is
// filled. A step number that no target uses is simply passed over.
int LowestOpenStep() {
  for (auto& [step, targets] : DataMgr::dic_curDragModePutInSequenceIndexObj)
    if (AnyUnfilled(targets)) return step;
  const auto& steps = DataMgr::dic_curDragModePutInSequenceIndexObj;
  return steps.empty() ? DataMgr::DragModePutInSequenceIndex + 1 : steps.rbegin()->first + 1;
}

// The lowest step that has a target (0 for a level without any): a level's first step need not
// be numbered 0.
int FirstStep() {
  for (auto& [step, targets] : DataMgr::dic_curDragModePutInSequenceIndexObj)
    if (!targets.empty()) return step;
  return 0;
}

// A food dropped loose fell under a rigid body; back in its place it must not fall again.
void RemoveLooseBody(ObjItems& food) {
  if (auto* body = food.gameObject().GetComponent<engine::Rigidbody>()) engine::DestroyImmediate(body);
}

// Back where the layout put it: on its dish, or loose on `looseHome`; record pose, not placed.
// Its placement tweens stop first: one still running would carry it back into the box.
void PutBack(ObjItems& food, engine::Transform* looseHome) {
  engine::Tweens::Kill(food.transform());
  DishItems* dish = DishOf(food);
  engine::Transform* home = dish ? &dish->transform() : looseHome;
  if (home) food.transform().SetParent(home, true);
  RemoveLooseBody(food);
  food.InitData();
}

}  // namespace

void UIGame::CheckGameOver() {
  if (DataMgr::modetype != modeType::Dragmode) {
    if (AnyUnfilled(DataMgr::list_create_Foods)) return;
    DataMgr::gameState = GameState::GameOver;
    PlayGameOver();
    return;
  }
  DataMgr::DragModePutInSequenceIndex = LowestOpenStep();
  ActiveDragModeTips();
  if (AnyUnfilled(DataMgr::list_allDragModePutInTips)) return;
  DataMgr::gameState = GameState::GameOver;
  engine::Ref<UIGame> self(this);
  AdGates::Interstitial(AdSites::DragModeComplete, [self] {
    if (self) self->PlayGameOver();
  });
}

void UIGame::StartAtFirstStep() {
  DataMgr::DragModePutInSequenceIndex = FirstStep();
  ActiveDragModeTips();
}

void UIGame::RestartLevel() {
  DataMgr::gameState = GameState::GamePlaying;
  // The undo record goes with the placements it recorded.
  DataMgr::dic_putinSequence.clear();
  if (DataMgr::modetype == modeType::Dragmode) {
    for (auto& ref : DataMgr::list_create_Foods) {
      ObjItems* food = ref.get();
      if (!food) continue;
      if (food->data.independentFoodParentIndex == -1) {
        engine::Transform* home =
            food->data.modeTpye == modeType::Dragmode ? foodTray.get() : foodslider.get();
        if (home) food->transform().SetParent(home, true);
      } else if (DishItems* dish = DishOf(*food)) {
        food->transform().SetParent(&dish->transform(), true);
      }
      engine::Tweens::Kill(food->transform());  // a snap's glide would carry it back
      food->InitData();
    }
    for (auto& ref : DataMgr::list_allDragModePutInTips)
      if (ref) ref->InitData();
    StartAtFirstStep();
    return;
  }
  for (auto& ref : DataMgr::list_create_Box)
    if (ref && ref->checkPointManager) ref->checkPointManager->InitAllCheckPoint();
  for (auto& ref : DataMgr::list_create_Foods) {
    ObjItems* food = ref.get();
    if (!food) continue;
    PutBack(*food, foodslider.get());
  }
  RefreshSelectedDishHint();
}

void UIGame::Reback() {
  ObjItems* box = DataMgr::curSeleteBox_Click.get();
  if (!box) return;
  auto entry = DataMgr::dic_putinSequence.find(Ref<engine::Transform>(&box->transform()));
  if (entry == DataMgr::dic_putinSequence.end() || entry->second.empty()) return;
  Ref<ObjItems> last = entry->second.back();
  entry->second.pop_back();
  ObjItems* food = last.get();
  if (!food) return;
  food->isPutIn = false;
  for (auto& cellRef : food->list_curPutInCheck) {
    CheckPoint* cell = cellRef.get();
    if (!cell) continue;
    // Never below empty: a food undone after a restart has nothing left to take out.
    cell->curPutInHeight = std::max(0, cell->curPutInHeight - food->data.Height);
    if (cell->curPutInHeight == 0) cell->putInType = ::putInType::none;
  }
  food->list_curPutInCheck.clear();
  PutBack(*food, foodslider.get());
  RefreshSelectedDishHint();
}

void UIGame::RefreshSelectedDishHint() {
  ObjItems* box = DataMgr::curSeleteBox_Click.get();
  ObjItems* dish = DataMgr::curSeleteDish_Click.get();
  if (!box || !dish) return;
  engine::Transform& dishTransform = dish->transform();
  for (int k = 0; k < dishTransform.childCount(); ++k) {
    auto* item = dishTransform.GetChild(k)->gameObject().GetComponent<ObjItems>();
    if (item && item->kind() == itemType::food) {
      DataMgr::curSeleteDish_Item_Index = item->data.index;
      break;
    }
  }
  auto kind = DataMgr::dic_create_Foods.find(DataMgr::curSeleteDish_Item_Index);
  if (kind == DataMgr::dic_create_Foods.end() || kind->second.empty()) return;
  if (!AnyUnfilled(kind->second) || !box->checkPointManager) return;
  box->checkPointManager->SetPointActive(kind->second.front().get());
}
