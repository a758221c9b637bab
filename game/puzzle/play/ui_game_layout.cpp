// The level controller's layout: the box stack with its top box and decoration, and the
// dishes, foods, targets and fixed foods once the lid is open.
#include "engine/core/game_object.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/box_view/box_change_color.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"

namespace {

using engine::Ref;
using engine::Transform;

// A new parent that keeps the world pose (the record pose is applied afterwards).
void MoveUnder(ObjItems& item, Transform* parent) {
  // With no parent given, the item stays under the one it has.
  if (parent) item.transform().SetParent(parent, true);
}

bool IsDragMode(const ObjItems& item) {
  return item.data.modeTpye == modeType::Dragmode;
}

bool IsDishTaken(const DishItems* dish) {
  // Compares by identity, not by record, so two dishes of the same kind count as separate ones.
  for (auto& [ordinal, taken] : DataMgr::dic_create_dish)
    if (taken.get() == dish) return true;
  return false;
}

// The first dish of the level that no ordinal has taken yet, or nullptr.
ObjItems* FreeDish() {
  for (auto& ref : DataMgr::list_create_Dish) {
    ObjItems* dish = ref.get();
    if (!dish) continue;
    // The ordinal map holds DishItems components, so a dish object without one can never be handed
    // out.
    auto* component = dish->gameObject().GetComponent<DishItems>();
    if (component && !IsDishTaken(component)) return dish;
  }
  return nullptr;
}

}  // namespace

void UIGame::ActiveBox() {
  // Forgotten first, because the box it named may belong to a level already cleaned away; with no
  // boxes it stays null.
  curTopBox = nullptr;
  auto& boxes = DataMgr::list_create_Box;
  for (auto& ref : boxes) {
    ObjItems* box = ref.get();
    if (!box) continue;
    if (box->boxItemAni) box->boxItemAni->HideAll(box->data.boxBuckleIndex);
    box->ResetInit(0);
    // Compared in world height after ResetInit has placed the box. The comparison is strict, so of
    // boxes at equal height the earlier one in the list stays on top: heights 0, 1.5 and 1.5 give
    // the second box.
    if (!curTopBox || curTopBox->transform().position().y < box->transform().position().y) curTopBox = box;
  }
  PlayerData& player = DataMgr::playerData;
  for (auto& ref : boxes) {
    if (!ref) continue;
    const double model = ref->data.index;
    // Entries are kept per box model, not per box: three boxes of one new model add one entry and
    // save once, and a model already known keeps its saved colours.
    if (player.dic_boxColor.count(model)) continue;
    player.dic_boxColor[model] = {{-1, -1}};
    DataMgr::SavePlayerData();
  }
  if (!curTopBox) return;  // a level without boxes
  if (curTopBox->boxItemAni) curTopBox->boxItemAni->ActiveAll(curTopBox->data.boxBuckleIndex);
  if (!curTopBox->boxChangeColor) return;
  for (auto& ref : boxes)
    if (ref && ref->boxChangeColor) ref->boxChangeColor->SetColor(ref->data);
  curTopBox->boxChangeColor->SetSprite(curTopBox->data, true);
}

// Places everything in an order that matters: boxes first, then foods, which pull in the dishes
// they lie on, then the slider's travel measured from the dishes shown, and last the targets and
// fixed foods, which go under the first box's grid.
void UIGame::ActiveAll() {
  auto& boxes = DataMgr::list_create_Box;
  ObjItems* first = boxes.empty() ? nullptr : boxes.front().get();
  if (first) {
    // The first box decides the mode for the whole layout. Without boxes, the mode that
    // MakeLevelObjects took from the first record stays.
    DataMgr::modetype = first->data.modeTpye;
    const bool drag = DataMgr::modetype == modeType::Dragmode;
    if (foodslider) foodslider->gameObject().SetActive(!drag);
    if (foodTray) foodTray->gameObject().SetActive(drag && DataMgr::gameState == GameState::GamePlaying);
    // A single box is selected at once. With several the player has to choose, so nothing is
    // selected and the loop below hides each box's cells.
    DataMgr::curSeleteBox_Click = boxes.size() == 1 ? first : nullptr;
    DataMgr::curBoxHeight = static_cast<float>(first->data.Height);
  } else {
    DataMgr::curSeleteBox_Click = nullptr;
  }
  for (auto& ref : boxes) {
    if (!ref) continue;
    ref->ResetInit(0);
    if (boxes.size() != 1 && ref->checkPointManager) ref->checkPointManager->HidePointParent();
  }

  for (auto& ref : DataMgr::list_create_Foods) {
    ObjItems* food = ref.get();
    if (!food) continue;
    // Any nonzero value puts the food straight on the slider or tray; zero puts it on a dish.
    if (food->data.isHadDish != 0) {
      MoveUnder(*food, IsDragMode(*food) ? foodTray.get() : foodslider.get());
    } else {
      const int ordinal = food->data.independentFoodParentIndex;
      // The ordinal is a key, not an index into the dish list: the first food to name it claims
      // the next free dish, and later foods join that dish. With dishes A and B and foods naming
      // 3, 3 and 7, the first two lie on A and the third on B; a further food naming 9 finds no
      // dish.
      if (!DataMgr::dic_create_dish.count(ordinal)) {
        if (ObjItems* dish = FreeDish()) {
          DataMgr::dic_create_dish[ordinal] = dish->gameObject().GetComponent<DishItems>();
          MoveUnder(*dish, IsDragMode(*dish) ? foodTray.get() : foodslider.get());
          dish->ResetInit(0);
        }
      }
      auto taken = DataMgr::dic_create_dish.find(ordinal);
      if (taken == DataMgr::dic_create_dish.end() || !taken->second) continue;  // no dish left: stays hidden
      MoveUnder(*food, &taken->second->transform());
    }
    food->ResetInit(0);
  }

  // The slider's travel: the farthest dish of this level's layout.
  DataMgr::rightmostDish_x_Click = 0;
  // Dishes that no food claimed are still inactive and do not count. The search starts from 0, so
  // the travel is never negative: x values of -2, 3.5 and 6 give 6, and -2 alone gives 0.
  for (auto& ref : DataMgr::list_create_Dish) {
    if (!ref || !ref->gameObject().activeSelf()) continue;
    const float x = ref->transform().localPosition().x;
    if (x > DataMgr::rightmostDish_x_Click) DataMgr::rightmostDish_x_Click = x;
  }

  // Targets and fixed foods take their places relative to the first box's grid. Where the grid or
  // its parent object is absent they keep their present parent, but are still reset.
  CheckPointManager* firstGrid = first ? first->checkPointManager.get() : nullptr;
  for (auto& ref : DataMgr::list_allDragModePutInTips) {
    if (!ref) continue;
    if (firstGrid && firstGrid->dragPointParent) MoveUnder(*ref, &firstGrid->dragPointParent->transform());
    ref->ResetInit(0);
  }
  for (auto& ref : DataMgr::list_allPermanent) {
    if (!ref) continue;
    if (firstGrid && firstGrid->Permanent) MoveUnder(*ref, &firstGrid->Permanent->transform());
    ref->ResetInit(0);
  }
  // Runs after every target's ResetInit, so that the choice of the step's targets is the last word
  // on which are shown.
  if (DataMgr::modetype == modeType::Dragmode) StartAtFirstStep();
}

void UIGame::ActiveDragModeTips() {
  if (ObjItems* box = DataMgr::curSeleteBox_Click.get())
    if (box->checkPointManager) box->checkPointManager->SetPointActive(nullptr);
  for (auto& ref : DataMgr::list_allDragModePutInTips) {
    if (!ref) continue;
    // Hidden first, so that a change of step also takes away the old step's targets. At step 2 an
    // unfilled target of step 2 comes back, while a filled one or one of step 3 stays hidden.
    ref->gameObject().SetActive(false);
    if (!ref->isPutIn && ref->data.DragModePutInSequence == DataMgr::DragModePutInSequenceIndex)
      ref->gameObject().SetActive(true);
  }
}
