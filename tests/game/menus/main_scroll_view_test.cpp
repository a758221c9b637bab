// The mode list's paged carousel: its rest layout, arrows and drags that page one cell and turn
// the ring, the cells only non-organic installs see, and the scroll area's own paging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/menus/main_scroll_view.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Drives the mode list's carousel in three ways: harness commands that tap and drag, direct calls
// to its drag handlers, and direct calls to its value-changed handler. The outcome is read back
// from the order of itemRects, the content's local x, and the scale and veil of the cells. A page
// is a turn of the ring: the cells change order while the content returns to initContentPos, so
// the third place stays the middle one. SetUp runs frames before and after opening the screen,
// then takes the first active carousel. TearDown restores the static isOrganic, which would
// otherwise carry over into the next test.
class MainScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Run("frames 3");
    UIManager::Instance()->OpenUI("UISelectMode", nullptr, false);
    h.Run("frames 2");
    carousel = engine::FindObjectsOfType<MainScrollView>(false).at(0);
  }
  void TearDown() override { DataMgr::isOrganic = true; }

  // The cells' names in display order.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (auto& cell : carousel->itemRects) names.push_back(cell->gameObject().name());
    return names;
  }
  // The carousel's middle counts from one and GetChild from zero, hence the subtraction. This
  // works only while the content's children are the displayed cells in display order; a hidden
  // cell left among them would shift the result.
  std::string Middle() const {
    return carousel->contentRect->GetChild(carousel->middle - 1)->gameObject().name();
  }
  // Reads the alpha of the cell's first child, which must carry an Image: 0 on the middle cell, 1
  // on the cells beside it.
  static float Veil(engine::RectTransform& cell) {
    return cell.GetChild(0)->gameObject().GetComponent<engine::Image>()->color.a;
  }
  float ContentX() const { return carousel->contentRect->localPosition().x; }

  // A drag straight through the carousel's handlers, the pointer over the viewport at world x.
  void DragBy(std::initializer_list<float> steps) {
    engine::PointerEventData e;
    e.pointerCurrentRaycast.gameObject = &carousel->viewport->gameObject();
    // Steps are offsets from this start, not from one another: {-40, -100} puts the pointer at 500
    // and then at 440. The same event object goes through begin, drag and end, so the drag ends at
    // the last step's position.
    const float start = 540;
    e.pointerCurrentRaycast.worldPosition = {start, 170, 0};
    carousel->OnBeginDrag(e);
    for (float x : steps) {
      e.pointerCurrentRaycast.worldPosition = {start + x, 170, 0};
      carousel->OnDrag(e);
    }
    carousel->OnEndDrag(e);
  }

  Harness h;
  MainScrollView* carousel = nullptr;
};

const std::vector<std::string> kRest = {"cell1", "cell2", "cell3", "cell4"};

TEST_F(MainScrollViewTest, RestsOnTheThirdCellWithTheHiddenCellTakenOut) {
  EXPECT_EQ(Order(), kRest);
  ASSERT_EQ(carousel->itemOrganicFades.size(), 1u);
  EXPECT_EQ(carousel->itemOrganicFades[0]->gameObject().name(), "cell5");
  // The hidden cell hangs under the carousel itself, outside the content, so it takes no place in
  // the ring.
  EXPECT_EQ(carousel->itemOrganicFades[0]->parent(), &carousel->transform());
  EXPECT_FALSE(carousel->itemOrganicFades[0]->gameObject().activeSelf());
  // Four cells of 307 make 1228, and less 1535 that leaves the content at -307.
  EXPECT_FLOAT_EQ(ContentX(), 4 * 307.0f - 1535);
  for (auto& cell : carousel->itemRects) {
    const bool middle = cell->gameObject().name() == "cell3";
    EXPECT_FLOAT_EQ(cell->localScale().x, middle ? 1 : 0.8f) << cell->gameObject().name();
    EXPECT_FLOAT_EQ(Veil(*cell), middle ? 0 : 1) << cell->gameObject().name();
  }
}

TEST_F(MainScrollViewTest, ArrowsPageOneCellAndIgnoreTapsWhileMoving) {
  struct Case {
    const char* arrow;
    const char* other;
    std::vector<std::string> order;
    const char* middle;
  };
  const Case cases[] = {
      {"btnRight", "btnLeft", {"cell2", "cell3", "cell4", "cell1"}, "cell4"},
      {"btnLeft", "btnRight", {"cell4", "cell1", "cell2", "cell3"}, "cell2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow);
    const std::string viewport = "UISelectMode/BG/Carousel/Viewport/";
    // Three frames are too few for the page to finish, so isOndrag is still set when the other
    // arrow is tapped. If that second tap counted, the order would not be one page away from rest.
    h.Run("tap " + viewport + c.arrow + "\nframes 3");
    EXPECT_TRUE(carousel->isOndrag);
    h.Run("tap " + viewport + c.other + "\nwait 0.6");  // ignored: the page is still moving
    EXPECT_FALSE(carousel->isOndrag);
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(Middle(), c.middle);
    EXPECT_FLOAT_EQ(ContentX(), carousel->initContentPos.x);
    auto* middle = carousel->itemRects[2].get();
    EXPECT_FLOAT_EQ(middle->localScale().x, 1);
    EXPECT_FLOAT_EQ(Veil(*middle), 0);
    EXPECT_FLOAT_EQ(carousel->itemRects[1]->localScale().x, 0.8f);
    // Back to the rest order for the next case.
    h.Run("tap " + viewport + c.other + "\nwait 0.6");
    EXPECT_EQ(Order(), kRest);
  }
}

TEST_F(MainScrollViewTest, AnyDragPagesToItsNeighbourAndAStillDragPagesNothing) {
  struct Case {
    const char* name;
    std::initializer_list<float> steps;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"short to the left", {-40, -100}, {"cell2", "cell3", "cell4", "cell1"}},
      {"short to the right", {60}, {"cell4", "cell1", "cell2", "cell3"}},
      {"back to where it began", {-80, 0}, kRest},
      // A full cell or more: the content stops following and turns at once.
      {"a full cell and beyond", {-300, -600, -900, -1500}, {"cell2", "cell3", "cell4", "cell1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the rest order, because the end of the loop body turns the ring until
    // kRest is back. A drag that pages nothing must also clear isOndrag, or the arrows would stay
    // blocked.
    DragBy(c.steps);
    h.Run("wait 0.3");
    EXPECT_FALSE(carousel->isOndrag);
    EXPECT_EQ(Order(), c.order);
    EXPECT_FLOAT_EQ(ContentX(), carousel->initContentPos.x);
    // The arrows still answer: a right then a left arrow page away and back.
    h.Run(
        "tap UISelectMode/BG/Carousel/Viewport/btnRight\nwait 0.6\ntap "
        "UISelectMode/BG/Carousel/Viewport/btnLeft\n"
        "wait 0.6");
    EXPECT_EQ(Order(), c.order);
    while (Order() != kRest) carousel->OnContentMove(true);
  }
}

TEST_F(MainScrollViewTest, APointerDragPagesThroughTheEventSystem) {
  h.Run("drag 540 170 440 170 0.2\nwait 0.3");  // over the middle cell, to the left
  EXPECT_EQ(Order(), (std::vector<std::string>{"cell2", "cell3", "cell4", "cell1"}));
  EXPECT_FALSE(carousel->isOndrag);
  // The opposite drag undoes the first one, so the order comes back to rest.
  h.Run("drag 300 170 500 170 0.2\nwait 0.3");
  EXPECT_EQ(Order(), kRest);
}

TEST_F(MainScrollViewTest, AFullCellDragTurnsTheRingAtOnce) {
  // The first step stays just short of the 307 cell width and the second passes it. The drag ends
  // almost three cells away, yet the ring turns by one cell only.
  DragBy({-300, -600, -900});
  EXPECT_FALSE(carousel->isOndrag);  // no snapping tween to wait for
  EXPECT_EQ(Order(), (std::vector<std::string>{"cell2", "cell3", "cell4", "cell1"}));
}

TEST_F(MainScrollViewTest, ADragOverNothingLeavesTheContentWhereItIs) {
  engine::PointerEventData e;
  e.pointerCurrentRaycast.worldPosition = {540, 170, 0};
  carousel->OnBeginDrag(e);
  // Taken as a real position, x = 0 would be a drag of 540 to the left, more than a whole cell,
  // and would move the content.
  e.pointerCurrentRaycast = {};  // (0, 0, 0): the pointer is over no graphic
  carousel->OnDrag(e);
  EXPECT_FLOAT_EQ(ContentX(), carousel->initContentPos.x);
  carousel->OnEndDrag(e);
  EXPECT_FALSE(carousel->isOndrag);
}

TEST_F(MainScrollViewTest, NonOrganicInstallsGetTheHiddenCellBack) {
  // The flag has to change before the handler runs, since the handler is what rebuilds the row
  // from it.
  DataMgr::isOrganic = false;
  carousel->OnPlayerDataChange();
  EXPECT_EQ(Order(), (std::vector<std::string>{"cell5", "cell1", "cell2", "cell3", "cell4"}));
  EXPECT_TRUE(carousel->itemRects[0]->gameObject().activeSelf());
  // Five cells of 307 make 1535, so the content rests at exactly 0. The returned cell goes in at
  // the front, which moves cell2 into the third place instead of cell3.
  EXPECT_FLOAT_EQ(ContentX(), 5 * 307.0f - 1535);
  EXPECT_FLOAT_EQ(carousel->initContentPos.x, 0);
  EXPECT_EQ(Middle(), "cell2");
  EXPECT_FLOAT_EQ(Veil(*carousel->itemRects[2]), 0);
  EXPECT_FLOAT_EQ(Veil(*carousel->itemRects[0]), 1);
  EXPECT_FLOAT_EQ(carousel->itemRects[4]->localScale().x, 0.8f);
}

TEST_F(MainScrollViewTest, TheScrollAreasOwnMotionPagesAFullCell) {
  struct Case {
    float x;      // the content's local x, from its rest
    float value;  // the scroll area's new normalised x
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {-700, 0.9f, {"cell2", "cell3", "cell4", "cell1"}},
      {700, 0.1f, kRest},
      {-300, 0.9f, kRest},  // less than a cell: no page
  };
  // The cases build on each other: the first turns the ring one way, the second turns it back to
  // kRest, and the third starts from there and must leave it alone, as 300 is less than the 307 of
  // a cell.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    engine::Vector3 p = carousel->contentRect->localPosition();
    p.x = carousel->initContentPos.x + c.x;
    carousel->contentRect->SetLocalPosition(p);
    // Gives every case the same previous value, so 0.9 is a rise and 0.1 a fall.
    carousel->lastVec2 = {0.5f, 0};
    carousel->OnValueChanged({c.value, 0});
    EXPECT_EQ(Order(), c.order);
    // The new value is remembered even when no page follows.
    EXPECT_FLOAT_EQ(carousel->lastVec2.x, c.value);
    // Puts the content back at rest so that the next case's offset is not added to this one's.
    p.x = carousel->initContentPos.x;
    carousel->contentRect->SetLocalPosition(p);
  }
}

TEST_F(MainScrollViewTest, MovingPagesIgnoreTheScrollAreasMotion) {
  // No frame runs after this call, so the page is still under way and has not turned the ring
  // itself. The offset of -700 is one that pages an idle carousel, so an unchanged order shows
  // that the motion was ignored.
  carousel->BtnRight();
  engine::Vector3 p = carousel->contentRect->localPosition();
  p.x = carousel->initContentPos.x - 700;
  carousel->contentRect->SetLocalPosition(p);
  carousel->OnValueChanged({1, 0});
  EXPECT_EQ(Order(), kRest);
}

}  // namespace
