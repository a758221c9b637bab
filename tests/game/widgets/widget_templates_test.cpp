// The widget templates as a player meets them: each opened alone through the game host,
// driven with the headless driver's commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/ui/rect_transform.h"
#include "game/puzzle/jigsaw/jigsaw_puzzle_content.h"
#include "game/widgets/object_pool.h"
#include "game/widgets/qrl_rich_text.h"
#include "game/widgets/scroll_view.h"
#include "support/harness.h"

namespace {

using namespace engine;

// Names one template prefab as the scene, so "Jigsaw" opens "Prefabs/Widgets/Jigsaw" by itself.
driver::HostOptions Template(const std::string& name) {
  driver::HostOptions options;
  options.scene = "Prefabs/Widgets/" + name;
  return options;
}

// Gives the first object of the type that is found, or null when there is none, so the tests
// assert on the pointer before they use it.
template <class T>
T* Find() {
  auto found = FindObjectsOfType<T>();
  return found.empty() ? nullptr : found.front();
}

// std::to_string writes six decimals, so (150, 250) becomes "150.000000 250.000000", the two
// numbers a driver command takes for a point.
std::string Point(Vector2 p) {
  return std::to_string(p.x) + " " + std::to_string(p.y);
}

TEST(WidgetTemplatesTest, EveryTemplateOpensAlone) {
  for (const char* name : {"RichText", "ImageWithHole", "HollowOutMask", "ScrollView", "Buttons", "Jigsaw"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> errors;
    // The hook goes in before the harness is built and comes out after it is destroyed, so errors
    // from opening and closing the template count too. It holds the vector by reference and must
    // be removed before that vector's scope ends.
    int hook = Log::AddHook([&](LogType type, const std::string& m, const std::string&) {
      if (type == LogType::Error || type == LogType::Exception) errors.push_back(m);
    });
    {
      testing_support::Harness h(Template(name));
      h.Run("frames 10");
      EXPECT_EQ(h.Output(std::string("print Canvas/") + name), std::string("Canvas/") + name + ": active\n");
    }
    Log::RemoveHook(hook);
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST(WidgetTemplatesTest, TappingALinkOpensItsAddressAndTheHostLogsIt) {
  Application::Reset();
  std::vector<std::string> logged;
  int hook = Log::AddHook([&](LogType, const std::string& m, const std::string&) { logged.push_back(m); });
  {
    testing_support::Harness h(Template("RichText"));
    h.Run("frames 5");
    QrlRichText* text = Find<QrlRichText>();
    ASSERT_NE(text, nullptr);
    text->mesh();  // where the link is drawn (nothing draws without a window)
    ASSERT_EQ(text->hyperlinks().size(), 2u);
    ASSERT_FALSE(text->hyperlinks()[1].BoxList.empty());
    Vector3 world = text->transform().TransformPoint({text->hyperlinks()[1].BoxList.back().center(), 0});
    h.Run("tapworld " + Point(Vector2(world)));
    // Read while the game runs: the platform's record goes with the game.
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"https://example.com/terms"}));
  }
  Log::RemoveHook(hook);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "open URL https://example.com/terms"), logged.end());
  Application::Reset();
}

TEST(WidgetTemplatesTest, TheScrollViewKeepsItsItemsWhileItIsDragged) {
  testing_support::Harness h(Template("ScrollView"));
  h.Run("frames 5");
  ScrollView* view = Find<ScrollView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->hasInit());
  size_t items = view->virtualItems().size();
  // The view makes a fixed set of items, fewer than 40. After the drag the start index has moved
  // on but the count must be the same, so scrolling may not add items.
  EXPECT_EQ(items, size_t(view->maxInit()));
  EXPECT_LT(items, 40u);
  h.Run("drag 540 700 540 1300 0.3\nwait 6");
  EXPECT_GT(view->startIndex(), 0);
  EXPECT_EQ(view->virtualItems().size(), items);
  EXPECT_FALSE(view->autoScroll().Enable);  // came to rest on an entry
}

// Where the template puts slot i on the screen, from the template's own rectangles: the
// slots' anchored positions in the grid, which fills the jigsaw's full-screen rectangle.
Vector2 TemplateSlot(PuzzleContent& jigsaw, int i) {
  auto& slot = static_cast<RectTransform&>(jigsaw.imgJigsawsTarget[i]->transform());
  auto& grid = static_cast<RectTransform&>(*jigsaw.trsGrid);
  const float scale = grid.lossyScale().x;
  Vector3 corners[4];
  grid.GetWorldCorners(corners);
  const Vector2 centre = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
  return centre + slot.anchoredPosition * scale;
}

TEST(WidgetTemplatesTest, TheJigsawJoinsAPieceDraggedBesideItsNeighbourWhileItsSlotsAreHidden) {
  testing_support::Harness h(Template("Jigsaw"));
  h.Run("frames 5");
  PuzzleContent* jigsaw = Find<PuzzleContent>();
  ASSERT_NE(jigsaw, nullptr);
  ASSERT_TRUE(jigsaw->IsValid());
  for (auto* slot : jigsaw->imgJigsawsTarget) ASSERT_FALSE(slot->gameObject().activeSelf());
  // The scatter may pile pieces up: lay them out apart first, then bring piece 1 beside
  // piece 0 with the pointer; pieces ride 200 above it.
  for (int i = 0; i < 6; ++i)
    jigsaw->imgJigsaws[i]->transform().SetPosition({150 + 300 * (i % 3), 250 + 300 * (i / 3), 90});
  auto at = [&](int id) { return Vector2(jigsaw->imgJigsaws[id]->transform().position()); };
  const Vector2 beside = TemplateSlot(*jigsaw, 1) - TemplateSlot(*jigsaw, 0);
  ASSERT_GT(beside.x, 100);  // side by side in the picture, not stacked
  const Vector2 lift(0, 200);
  h.Run("drag " + Point(at(1)) + " " + Point(at(0) + beside + Vector2(20, -15) - lift) + " 0.3");
  ASSERT_EQ(jigsaw->FinishedJigsaw.size(), 2u);
  EXPECT_NEAR((at(1) - at(0) - beside).x, 0, 1e-3);
  EXPECT_NEAR((at(1) - at(0) - beside).y, 0, 1e-3);
  // Stacked on piece 0, a piece is 200 off its place and joins nothing.
  h.Run("drag " + Point(at(3)) + " " + Point(at(0) - lift) + " 0.3");
  EXPECT_EQ(jigsaw->FinishedJigsaw.size(), 2u);
}

TEST(WidgetTemplatesTest, TheFinishedJigsawGlidesEachPieceToItsSlot) {
  testing_support::Harness h(Template("Jigsaw"));
  h.Run("frames 5");
  PuzzleContent* jigsaw = Find<PuzzleContent>();
  ASSERT_NE(jigsaw, nullptr);
  // Every piece put where the picture wants it beside piece 0, then one release joins them.
  const Vector2 origin(300, 300);
  for (int i = 0; i < 6; ++i) {
    const Vector2 p = origin + TemplateSlot(*jigsaw, i) - TemplateSlot(*jigsaw, 0);
    jigsaw->imgJigsaws[i]->transform().SetPosition({p.x, p.y, 90});
  }
  jigsaw->OnPieceDragEnd(0, jigsaw->imgJigsaws[0]->transform().position());
  ASSERT_TRUE(jigsaw->isPassed);
  h.Run("wait 1.1");
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(jigsaw->imgJigsawsTarget[i]->gameObject().activeSelf());
    const Vector2 piece(jigsaw->imgJigsaws[i]->transform().position());
    EXPECT_NEAR(piece.x, TemplateSlot(*jigsaw, i).x, 1e-2);
    EXPECT_NEAR(piece.y, TemplateSlot(*jigsaw, i).y, 1e-2);
  }
}

TEST(WidgetTemplatesTest, ThePoolTemplateFindsItsHolders) {
  testing_support::Harness h(Template("Buttons"));
  h.Run("frames 2");
  ASSERT_NE(ObjectPool::instance, nullptr);
  ASSERT_TRUE(ObjectPool::instance->ProCreatePool);
  ASSERT_EQ(ObjectPool::instance->prefabs.size(), 1u);
  GameObject* coin = ObjectPool::instance->GetObj(*ObjectPool::instance->prefabs[0]);
  EXPECT_EQ(coin->name(), "Coin");
  ObjectPool::instance->RecycleObj(*coin);
  // A recycled object is kept, not destroyed: it now hangs under the RecyclingPool object.
  EXPECT_EQ(coin->transform().parent(), &ObjectPool::instance->RecyclingPool->transform());
}

}  // namespace
