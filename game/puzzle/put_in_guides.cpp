// The tutorial steps that the player's moves advance: the first level's six steps, the
// drag-mode tutorial's end and the two-box tutorial's end.
#include "game/puzzle/put_in_mode_drag_panel.h"

void PutInModeDragPanel::GuideOnDishTap() {}
void PutInModeDragPanel::GuideOnTapPlacement() {}
void PutInModeDragPanel::GuideOnDragPlacement() {}
void PutInModeDragPanel::GuideOnEndDrag() {}
void PutInModeDragPanel::GuideOnSliderScroll() {}
void PutInModeDragPanel::GuideOnSnap() {}
void PutInModeDragPanel::GuideOnBoxSelected() {}
