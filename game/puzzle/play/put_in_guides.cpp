// The tutorial steps that the player's moves advance: the first level's six steps, the
// drag-mode tutorial's end and the two-box tutorial's end.
#include "game/core/data_mgr.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"
#include "game/puzzle/play/ui_guide_panel.h"

namespace {

// The first-level overlay while its tutorial runs.
UIGuidePanel* FirstGuide() {
  // Null outside the tutorial, which lets the first-level steps below be called on each move
  // without a check by the caller.
  UIGame* game = UIGame::Current();
  if (!DataMgr::isPlayingGuide || !game) return nullptr;
  return game->uiGuidePanel.get();
}

// The first cell of the first box that holds nothing yet.
const CheckPoint* FirstEmptyCell() {
  if (DataMgr::list_create_Box.empty()) return nullptr;
  const ObjItems* box = DataMgr::list_create_Box.front().get();
  if (!box || !box->checkPointManager) return nullptr;
  for (const auto& cell : box->checkPointManager->list_allSmallPoint)
    if (cell && cell->curPutInHeight == 0) return cell.get();
  return nullptr;
}

}  // namespace

// A dish tap moves the tutorial on at two points: from the first step to the second, or, once
// Has(4) holds, from the fourth to the fifth.
void PutInModeDragPanel::GuideOnDishTap() {
  UIGuidePanel* guide = FirstGuide();
  if (!guide || !guide->Has(1)) return;
  if (!guide->Has(4)) {
    guide->StopFirst();
    guide->PlaySecond();
    return;
  }
  guide->StopFour();
  // The position is handed over before PlayFire starts the step. With no empty cell left, the step
  // starts without a new position.
  if (const CheckPoint* cell = FirstEmptyCell()) guide->GetFirePos(cell->transform().position());
  guide->PlayFire();
}

void PutInModeDragPanel::GuideOnTapPlacement() {
  UIGuidePanel* guide = FirstGuide();
  if (!guide) return;
  if (guide->Has(2) && !guide->Has(3)) {
    guide->StopSecond();
    guide->PlayThirdly();
  }
  if (guide->Has(5) && !guide->Has(6)) {
    guide->StopFire();
    guide->PlaySix();
  }
}

void PutInModeDragPanel::GuideOnDragPlacement() {
  UIGuidePanel* guide = FirstGuide();
  // A drag placement can only lead from the fifth step to the sixth; the move from the second to
  // the third is left to a tap.
  if (!guide || !guide->Has(5) || guide->Has(6)) return;
  guide->StopFire();
  guide->PlaySix();
}

// The end of a drag leads to the fifth step when both Has(3) and Has(4) hold. Without Has(4),
// either Has(2) or Has(3) is enough to start the fourth; Has(4) without Has(3) changes nothing.
void PutInModeDragPanel::GuideOnEndDrag() {
  UIGuidePanel* guide = FirstGuide();
  if (!guide) return;
  if (guide->Has(3) && guide->Has(4)) {
    guide->StopFour();
    guide->PlayFire();
  } else if ((guide->Has(3) && !guide->Has(4)) || (guide->Has(2) && !guide->Has(3) && !guide->Has(4))) {
    guide->PlayFour();
  }
}

void PutInModeDragPanel::GuideOnSliderScroll() {
  UIGuidePanel* guide = FirstGuide();
  if (guide && guide->Has(6)) guide->StopAll();
}

void PutInModeDragPanel::GuideOnSnap() {
  UIGame* game = UIGame::Current();
  if (DataMgr::isPlayingGuide && game && game->uiGuidePanel2) game->uiGuidePanel2->StopAll();
}

// Unlike the other steps, this one does not ask isPlayingGuide; the overlay being present is
// enough.
void PutInModeDragPanel::GuideOnBoxSelected() {
  UIGame* game = UIGame::Current();
  if (game && game->uiGuidePanel3) game->uiGuidePanel3->StopDoubleBoxGuide();
}
