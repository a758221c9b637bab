#pragma once
// A paged horizontal carousel: the cell in the middle at full size, its neighbours shrunk and
// greyed by a veil (each cell's first child image), arrows and drags that page one cell at a
// time, and cells that only non-organic installs see. The ring turns by moving the end cell
// to the other end of the content, so paging never runs out of cells.
//
// The content's horizontal layout places the cells; the carousel only moves the content and
// re-centres it after each page.
#include <vector>

#include "engine/math/types.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

class MainScrollView : public engine::ScrollRect {
 public:
  static constexpr float kSideScale = 0.8f;
  static constexpr float kHighlightSeconds = 0.5f;
  static constexpr float kSnapSeconds = 0.2f;
  static constexpr float kArrowSeconds = 0.5f;
  // The content's resting x for n cells is n * kRestStep - kRestOffset: the third cell
  // centred. These stay fixed whatever the cell width.
  static constexpr float kRestStep = 307;
  static constexpr float kRestOffset = 1535;
  static constexpr engine::Color kVeil{171 / 255.0f, 168 / 255.0f, 168 / 255.0f, 1};

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> contentRect;
  engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
  std::vector<engine::Ref<engine::RectTransform>> itemRects;         // display order
  std::vector<engine::Ref<engine::RectTransform>> itemOrganicFades;  // taken out for organic installs
  engine::Vector3 initContentPos{0, 0, 0};
  engine::Ref<engine::Button> btnLeft, btnRight;
  float cellWidth = 614;
  engine::Vector3 initMiddlePos{0, 0, 0};
  int middle = 3;  // 1-based
  engine::Vector2 lastVec2{0, 0};
  bool isOndrag = false;
  engine::Vector3 lastDragPos{0, 0, 0};
  ENGINE_FIELDS_WITH_BASE(MainScrollView, engine::ScrollRect, cellWidth, middle)

  void Awake() override;
  void Start() override;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  // The arrows: page to the left or right neighbour (ignored while a page moves).
  void BtnLeft();
  void BtnRight();
  // The scroll area's own motion carried the content a full cell: turn the ring.
  void OnValueChanged(engine::Vector2 value);
  // Turns the ring one cell (isLeft: the first cell goes to the end) and re-centres.
  void OnContentMove(bool isLeft);
  // Takes out or puts back the cells only non-organic installs see, then re-centres.
  void OnPlayerDataChange();
  // Side cells small and veiled, the middle cell full size and clear.
  void RefrenshItemScale();

 private:
  // The cell at a 1-based position of itemRects, or nullptr.
  engine::RectTransform* Cell(int position) const;
  static engine::Image* Veil(engine::RectTransform* cell);
  // `incoming` grows and clears, the middle cell shrinks and greys.
  void Highlight(engine::RectTransform* incoming);
  void FadeCell(engine::RectTransform* cell, float veilAlpha, float scale);
  void SetCell(engine::RectTransform* cell, float veilAlpha, float scale);
  void PageBy(int direction, float seconds);
  void RebuildItemRects();
  void TakeOut(engine::RectTransform* cell);
  void PlaceContentAtRest();
  void RecordMiddle();
  void SetContentLocalX(float x);
};
