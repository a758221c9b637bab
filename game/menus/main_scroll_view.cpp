/*
 * Runs an endless carousel: the cells are children of contentRect, itemRects mirrors their sibling
 * order, and middle is the 1-based position of the enlarged, unveiled cell. Drags and arrow
 * buttons slide the content away from initContentPos; OnContentMove then carries an end cell to
 * the other end and puts the content back at rest, so paging never runs out of cells. isOndrag is
 * held from the first drag step or arrow press until that turn is done, and keeps arrows and
 * scroll events from starting a second one.
 */
#include "game/menus/main_scroll_view.h"

#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/data_mgr.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"

ENGINE_REGISTER_COMPONENT(MainScrollView);

namespace {

// Depth stays 1: a flat scale would leave the cell without an inverse, and taps could not find it.
engine::Vector3 Flat(float scale) {
  return {scale, scale, 1};
}

engine::RectTransform* RectOf(engine::Transform* t) {
  return dynamic_cast<engine::RectTransform*>(t);
}

}  // namespace

void MainScrollView::Awake() {
  scrollRect = engine::Ref<engine::ScrollRect>(this);
  contentRect = content;
  if (contentRect) {
    horizontalLayoutGroup = contentRect->gameObject().GetComponent<engine::HorizontalLayoutGroup>();
    for (int i = 0; i < contentRect->childCount(); ++i)
      if (engine::RectTransform* cell = RectOf(contentRect->GetChild(i))) itemRects.emplace_back(cell);
  }
  auto button = [this](const char* path) {
    engine::Transform* t = transform().Find(path);
    return engine::Ref<engine::Button>(t ? t->gameObject().GetComponent<engine::Button>() : nullptr);
  };
  btnLeft = button("Viewport/btnLeft");
  btnRight = button("Viewport/btnRight");
}

void MainScrollView::Start() {
  for (auto& cell : itemRects) SetCell(cell.get(), 1, kSideScale);
  // The first cell always stays; the others the template leaves hidden are for non-organic
  // installs only.
  for (size_t i = itemRects.size(); i-- > 1;) {
    // Walking from the back keeps the indices still to come valid across the erase; with five
    // cells this visits 4, 3, 2 and 1.
    engine::RectTransform* cell = itemRects[i].get();
    if (cell && !cell->gameObject().activeSelf()) {
      TakeOut(cell);
      itemRects.erase(itemRects.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // The resting place depends on the number of cells, so it is computed only after the hidden ones
  // are gone.
  PlaceContentAtRest();
  SetCell(Cell(middle), 0, 1);
  RecordMiddle();
  engine::Ref<MainScrollView> self(this);
  onValueChanged.AddListener([self](engine::Vector2 v) {
    if (self) self->OnValueChanged(v);
  });
  screen_buttons::OnClick(btnLeft, this, &MainScrollView::BtnLeft);
  screen_buttons::OnClick(btnRight, this, &MainScrollView::BtnRight);
}

void MainScrollView::OnBeginDrag(engine::PointerEventData& e) {
  lastDragPos = e.pointerCurrentRaycast.worldPosition;
}

void MainScrollView::OnDrag(engine::PointerEventData& e) {
  isOndrag = true;
  if (!contentRect) return;
  // A pointer over nothing reports no place: the content waits rather than jumping.
  if (!e.pointerCurrentRaycast.isValid()) return;
  // One cell of travel is the limit: beyond it the content stops following until the drag ends.
  if (std::abs(contentRect->localPosition().x - initContentPos.x) >= cellWidth) return;
  const engine::Vector3 hit = e.pointerCurrentRaycast.worldPosition;
  contentRect->SetPosition(contentRect->position() + engine::Vector3{hit.x - lastDragPos.x, 0, 0});
  lastDragPos = hit;
  const float x = contentRect->localPosition().x;
  if (x > initContentPos.x)
    Highlight(Cell(middle - 1));
  else if (x < initContentPos.x)
    Highlight(Cell(middle + 1));
}

void MainScrollView::OnEndDrag(engine::PointerEventData&) {
  if (!contentRect) {
    isOndrag = false;
    return;
  }
  const float d = contentRect->localPosition().x - initContentPos.x;
  // A full cell of travel needs no tween: the ring turns at once and the reset to rest absorbs the
  // overshoot. With rest at 0 and cellWidth 400, x = -430 turns immediately, while x = -40 first
  // slides on to -400.
  if (std::abs(d) >= cellWidth) {
    OnContentMove(d < 0);
    isOndrag = false;
  } else if (d == 0) {
    // No tween will run to release the lock here, and the arrows would stay dead if it were kept.
    isOndrag = false;
  } else {
    // However short the drag, the carousel pages to the neighbour in its direction.
    PageBy(d > 0 ? -1 : 1, kSnapSeconds);
  }
}

void MainScrollView::BtnLeft() {
  if (isOndrag) return;
  isOndrag = true;
  Highlight(Cell(middle - 1));
  PageBy(-1, kArrowSeconds);
}

void MainScrollView::BtnRight() {
  if (isOndrag) return;
  isOndrag = true;
  Highlight(Cell(middle + 1));
  PageBy(1, kArrowSeconds);
}

// direction -1: the content slides right and the left neighbour comes to the middle; +1 the
// other way. isOndrag clears once the ring has turned.
void MainScrollView::PageBy(int direction, float seconds) {
  if (!contentRect) {
    isOndrag = false;
    return;
  }
  // The tween may finish after the carousel is gone, hence a reference that is tested on
  // completion.
  engine::Ref<MainScrollView> self(this);
  engine::Tweens::DOLocalMoveX(*contentRect, initContentPos.x - static_cast<float>(direction) * cellWidth,
                               seconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, direction] {
        if (!self) return;
        self->OnContentMove(direction > 0);
        self->isOndrag = false;
      });
}

void MainScrollView::OnValueChanged(engine::Vector2 value) {
  if (isOndrag) return;
  if (contentRect) {
    const float x = contentRect->localPosition().x;
    // The ring turns only when the scroll is still moving in the direction in which the content
    // already lies more than a cell from rest; a growing value.x goes with content moving left.
    if (value.x > lastVec2.x && x < initContentPos.x - cellWidth)
      OnContentMove(true);
    else if (value.x < lastVec2.x && x > initContentPos.x + cellWidth)
      OnContentMove(false);
  }
  lastVec2 = value;
}

// Shifting the cells by one place and moving the content back by one cellWidth cancel out once the
// layout follows the new order, so the picture stays put. With cells A B C D E and middle 3, a
// left move gives B C D E A with D in the middle, a right move E A B C D with B there.
void MainScrollView::OnContentMove(bool isLeft) {
  if (!contentRect || itemRects.empty()) return;
  if (isLeft) {
    if (itemRects.front()) itemRects.front()->SetAsLastSibling();
    RebuildItemRects();
  } else {
    engine::Ref<engine::RectTransform> last = itemRects.back();
    if (last) last->SetAsFirstSibling();
    itemRects.insert(itemRects.begin(), last);
    itemRects.pop_back();
  }
  for (int position = 1; position <= static_cast<int>(itemRects.size()); ++position)
    if (position != middle)
      if (engine::RectTransform* cell = Cell(position)) cell->SetLocalScale(Flat(kSideScale));
  if (contentRect->childCount() >= middle && middle >= 1)
    contentRect->GetChild(middle - 1)->SetLocalScale(Flat(1));
  SetContentLocalX(initContentPos.x);
  RecordMiddle();
}

void MainScrollView::OnPlayerDataChange() {
  if (!gameObject().activeInHierarchy()) return;
  if (DataMgr::isOrganic) {
    for (size_t i = 0; i < itemRects.size(); ++i) {
      engine::RectTransform* cell = itemRects[i].get();
      if (cell && !cell->gameObject().activeSelf()) {
        TakeOut(cell);
        itemRects.erase(itemRects.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  } else if (contentRect) {
    for (size_t a = 0; a < itemOrganicFades.size(); ++a) {
      engine::RectTransform* cell = itemOrganicFades[a].get();
      if (!cell) continue;
      cell->SetParent(contentRect.get());
      // childCount already includes the cell just attached. With three cells in the content and
      // two to return, the first goes to index 0 and the second to 1 * 5 / 2 = 2, which spreads
      // them through the ring.
      cell->SetSiblingIndex(static_cast<int>(a) * contentRect->childCount() / 2);
    }
    // This also switches the returned cells on again, since TakeOut hid them.
    RebuildItemRects();
  }
  if (!contentRect) return;
  PlaceContentAtRest();
  middle = 3;
  RefrenshItemScale();
}

void MainScrollView::RefrenshItemScale() {
  if (!contentRect) return;
  for (int i = 0; i < contentRect->childCount(); ++i)
    SetCell(RectOf(contentRect->GetChild(i)), i + 1 == middle ? 0 : 1, i + 1 == middle ? 1 : kSideScale);
  RecordMiddle();
}

// Outside the ring the answer is null, which Highlight and SetCell accept, so asking for a
// neighbour at either end needs no check.
engine::RectTransform* MainScrollView::Cell(int position) const {
  if (position < 1 || position > static_cast<int>(itemRects.size())) return nullptr;
  return itemRects[static_cast<size_t>(position - 1)].get();
}

engine::Image* MainScrollView::Veil(engine::RectTransform* cell) {
  if (!cell || cell->childCount() == 0) return nullptr;
  return cell->GetChild(0)->gameObject().GetComponent<engine::Image>();
}

void MainScrollView::Highlight(engine::RectTransform* incoming) {
  FadeCell(incoming, 0, 1);
  FadeCell(Cell(middle), 1, kSideScale);
}

void MainScrollView::FadeCell(engine::RectTransform* cell, float veilAlpha, float scale) {
  if (!cell) return;
  // A drag asks again on every step; the newest fade replaces the one still running.
  if (engine::Image* veil = Veil(cell)) {
    engine::Tweens::Kill(*veil);
    engine::Tweens::DOFade(*veil, veilAlpha, kHighlightSeconds).SetEase(engine::Ease::Linear);
  }
  engine::Tweens::Kill(*cell);
  engine::Tweens::DOScale(*cell, Flat(scale), kHighlightSeconds).SetEase(engine::Ease::Linear);
}

void MainScrollView::SetCell(engine::RectTransform* cell, float veilAlpha, float scale) {
  if (!cell) return;
  cell->SetLocalScale(Flat(scale));
  if (engine::Image* veil = Veil(cell)) veil->color = engine::Color(kVeil.r, kVeil.g, kVeil.b, veilAlpha);
}

void MainScrollView::RebuildItemRects() {
  itemRects.clear();
  if (!contentRect) return;
  for (int i = 0; i < contentRect->childCount(); ++i) {
    engine::RectTransform* cell = RectOf(contentRect->GetChild(i));
    if (!cell) continue;
    screen_objects::Show(cell, true);
    itemRects.emplace_back(cell);
  }
}

// Moving the cell under the scroll view's own transform takes it out of the content's layout but
// keeps it for a later return. The cell must not be null, and the caller erases it from itemRects.
void MainScrollView::TakeOut(engine::RectTransform* cell) {
  cell->SetParent(&transform());
  screen_objects::Show(cell, false);
  itemOrganicFades.emplace_back(cell);
}

void MainScrollView::PlaceContentAtRest() {
  if (!contentRect) return;
  SetContentLocalX(static_cast<float>(itemRects.size()) * kRestStep - kRestOffset);
  initContentPos = contentRect->localPosition();
}

void MainScrollView::RecordMiddle() {
  if (engine::RectTransform* cell = Cell(middle)) initMiddlePos = cell->position();
}

// Needs a contentRect, which both callers check first; y and z are kept.
void MainScrollView::SetContentLocalX(float x) {
  engine::Vector3 p = contentRect->localPosition();
  p.x = x;
  contentRect->SetLocalPosition(p);
}
