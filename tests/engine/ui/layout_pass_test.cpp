// A layout pass redoes only what changed since the last one: every kind of change must still be
// laid out on the very next pass, as far as a pass that redoes everything would lay it out,
// and a pass over an unchanged tree must change nothing.
#include "engine/ui/layout_pass.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Handles into the tree that Build makes, so that a Change can reach the part it alters. The
// pointers own nothing, and a change may point a handle at another object, as ChildAdded does with
// rows[0].
struct Scene {
  GameObject* canvas;
  RectTransform* panel;    // a point-anchored box
  RectTransform* stretch;  // fills the panel, 10 in from each edge
  RectTransform* corner;   // pinned to the panel's top right corner
  RectTransform* other;    // a second parent
  RectTransform* column;   // a vertical group of three rows
  VerticalLayoutGroup* columnGroup;
  RectTransform* rows[3];
  RectTransform* label;  // a text sized by a content size fitter
  Text* labelText;
  RectTransform* grid;  // a grid of three cells
  GridLayoutGroup* gridGroup;
  RectTransform* strip;  // a horizontal group that sizes its children's widths
  LayoutElement* stripElements[2];
};

// One edit made to a settled tree, and the object that proves the edit had an effect. That object
// is often not the one edited, because many changes show in a child or a later sibling: ParentSize
// edits the panel and watches stretch.
struct Change {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::function<void(Scene&)> apply;
  // The object whose place or size the change must move.
  std::function<RectTransform*(Scene&)> moved;
};
// gtest finds this through the argument's type and uses it to show the parameter; without it the
// struct would be printed as raw bytes.
void PrintTo(const Change& change, std::ostream* os) {
  *os << change.name;
}

// Where an object is and how big, as the layout leaves it.
struct Placement {
  Vector3 localPosition;
  Vector2 anchoredPosition, sizeDelta, anchorMin, anchorMax;
  // Needed beside the fields above: a stretched child whose parent grows keeps its
  // anchoredPosition and sizeDelta, and the change shows in the rect.
  Rect rect;
  // Compares floats exactly, with no tolerance, so the two passes have to arrive at identical
  // values.
  bool operator==(const Placement&) const = default;
};
Placement PlacementOf(const RectTransform& rt) {
  return {rt.localPosition(), rt.anchoredPosition, rt.sizeDelta, rt.anchorMin, rt.anchorMax, rt.rect()};
}
// Used by gtest in failure messages. Two placements that print alike can still differ in z, the
// anchors, anchoredPosition or sizeDelta, which are compared but not printed.
std::ostream& operator<<(std::ostream& os, const Placement& p) {
  return os << "local (" << p.localPosition.x << ", " << p.localPosition.y << ") rect (" << p.rect.x << ", "
            << p.rect.y << ", " << p.rect.width << ", " << p.rect.height << ")";
}

// Every active RectTransform of the tree, parents first.
void Collect(GameObject& o, std::vector<RectTransform*>& out) {
  // An inactive object takes its whole subtree out of the list; FullPass skips inactive children
  // in the same way.
  if (!o.activeSelf()) return;
  if (auto* rt = dynamic_cast<RectTransform*>(&o.transform())) out.push_back(rt);
  // Children are visited even when the object itself has no RectTransform. The walk follows child
  // order, so two calls on a tree of the same structure give lists that match index by index.
  for (auto& child : o.childObjects()) Collect(*child, out);
}

// The plain pass that redoes everything: sync, the object's own size controllers, then its
// groups, then the children. Once a tree is laid out, it moves nothing.
void FullPass(RectTransform& rt) {
  // Comes first because the parent is finished by now and the controllers below start from this
  // object's own rect.
  rt.SyncWithParent();
  std::vector<ILayoutController*> self, groups;
  for (auto& c : rt.gameObject().components()) {
    if (!c->enabled()) continue;
    // The narrower cast is tried first, so a component that passes both goes into self alone and
    // runs once.
    if (auto* s = dynamic_cast<ILayoutSelfController*>(c.get()))
      self.push_back(s);
    else if (auto* g = dynamic_cast<ILayoutController*>(c.get()))
      groups.push_back(g);
  }
  // Widths come before heights because a height can depend on the width, as it does for wrapped
  // text. Self controllers come before groups because a group arranges its children within the
  // size they leave.
  for (auto* c : self) c->SetLayoutHorizontal();
  for (auto* c : self) c->SetLayoutVertical();
  for (auto* c : groups) c->SetLayoutHorizontal();
  for (auto* c : groups) c->SetLayoutVertical();
  // The recursion runs after the groups, so that children sync with the places and sizes their
  // parent's groups gave them.
  for (auto& child : rt.gameObject().childObjects())
    if (auto* crt = dynamic_cast<RectTransform*>(&child->transform()); crt && child->activeSelf())
      FullPass(*crt);
}

class LayoutPassTest : public UITest {
 protected:
  // Builds separate branches under the canvas, so that a change in one can be watched without the
  // others interfering. It sets up values only; the tests run Frame before they read a placement.
  Scene Build() {
    Scene s{};
    s.canvas = canvas;
    s.panel = Box("panel", {100, 200}, {600, 800});
    // Once its anchors span the panel, the size is a difference from the panel's: 600 - 20 by 800
    // - 20, so 580 x 780. ParentSize makes the panel 700 x 900 and stretch must become 680 x 880,
    // though none of its own fields were touched.
    s.stretch = Box("stretch", {0, 0}, {-20, -20}, s.panel);
    s.stretch->anchorMin = {0, 0};
    s.stretch->anchorMax = {1, 1};
    s.corner = Box("corner", {-5, -5}, {50, 50}, s.panel);
    s.corner->anchorMin = s.corner->anchorMax = s.corner->pivot = {1, 1};
    // Its 200 x 100 differ from the panel's size on purpose of the Parent change: stretch, with
    // the same anchors and sizeDelta, is 180 x 80 in here.
    s.other = Box("other", {-300, -600}, {200, 100});

    s.column = Box("column", {-200, 300}, {400, 1000});
    s.columnGroup = s.column->gameObject().AddComponent<VerticalLayoutGroup>();
    s.columnGroup->spacing = 10;
    // With spare height left unshared, the rows start 110 apart: 100 of row and 10 of spacing. A
    // spacing of 40 makes that 140, and a first row 250 high puts the second 260 after it.
    s.columnGroup->childForceExpandHeight = false;
    for (int i = 0; i < 3; ++i) s.rows[i] = Box("row" + std::to_string(i), {0, 0}, {400, 100}, s.column);

    s.label = Box("label", {0, -500}, {10, 10});
    s.labelText = s.label->gameObject().AddComponent<Text>();
    s.labelText->text = "Hello";
    s.labelText->fontSize = 30;
    // Without wrapping, a longer text gives a larger preferred width, which the fitter turns into
    // a wider label. The 10 x 10 given to Box does not last.
    s.labelText->horizontalOverflow = HorizontalWrapMode::Overflow;
    auto* fitter = s.label->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    s.grid = Box("grid", {300, -300}, {320, 320});
    s.gridGroup = s.grid->gameObject().AddComponent<GridLayoutGroup>();
    for (int i = 0; i < 3; ++i) Box("cell" + std::to_string(i), {0, 0}, {10, 10}, s.grid);

    s.strip = Box("strip", {0, -800}, {600, 80});
    auto* stripGroup = s.strip->gameObject().AddComponent<HorizontalLayoutGroup>();
    // The children's widths come from their LayoutElement, not from the 10 given to Box. Both
    // preferred widths fit in the strip's 600, so raising the first from 100 to 220 moves the
    // second by 120.
    stripGroup->childControlWidth = true;
    stripGroup->childForceExpandWidth = false;
    for (int i = 0; i < 2; ++i) {
      RectTransform* item = Box("item" + std::to_string(i), {0, 0}, {10, 80}, s.strip);
      s.stripElements[i] = item->gameObject().AddComponent<LayoutElement>();
      s.stripElements[i]->preferredWidthValue = 100;
    }
    return s;
  }

  std::vector<Placement> Placements() {
    std::vector<RectTransform*> all;
    Collect(*canvas, all);
    std::vector<Placement> out;
    for (RectTransform* rt : all) out.push_back(PlacementOf(*rt));
    return out;
  }

  // Lays out once, then checks that a pass over everything would move nothing more.
  void ExpectNextPassLikeAFullOne() {
    // The pass under test. Its result is recorded before FullPass runs, since FullPass works on
    // the same objects and would overwrite it.
    Canvas::ForceUpdateCanvases();
    const std::vector<Placement> laidOut = Placements();
    // FullPass does not size the root canvas to the screen, so that is done here first; otherwise
    // a change of screen or scale would not reach the reference result.
    canvas->GetComponent<Canvas>()->FitToScreen();
    FullPass(*static_cast<RectTransform*>(&canvas->transform()));
    const std::vector<Placement> full = Placements();
    std::vector<RectTransform*> all;
    Collect(*canvas, all);
    // The loop below indexes both lists together, so it must not run on lists of different length.
    ASSERT_EQ(laidOut.size(), full.size());
    for (size_t i = 0; i < full.size(); ++i) EXPECT_EQ(laidOut[i], full[i]) << all[i]->HierarchyPath();
  }
};

class LayoutChangeTest : public LayoutPassTest, public ::testing::WithParamInterface<Change> {};

TEST_P(LayoutChangeTest, TheNextPassLaysTheChangeOut) {
  Scene scene = Build();
  // Frames run before the change so that the first layout is done and the change is the one thing
  // left for the next pass to find.
  Frame();
  Frame();
  // Asked for before the change is applied, because apply can replace a handle or reorder
  // children, and the same object must be measured before and after.
  RectTransform* target = GetParam().moved(scene);
  const Placement before = PlacementOf(*target);

  GetParam().apply(scene);
  ExpectNextPassLikeAFullOne();
  // Guards the comparison above: a change without effect would leave both passes agreeing on the
  // old layout and prove nothing.
  EXPECT_NE(PlacementOf(*target), before) << "the change moved nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutChangeTest,
    ::testing::Values(Change{"AnchoredPosition",
                             [](Scene& s) {
                               s.panel->anchoredPosition = {150, 250};
                             },
                             [](Scene& s) { return s.panel; }},
                      Change{"ParentSize",
                             [](Scene& s) {
                               s.panel->sizeDelta = {700, 900};
                             },
                             [](Scene& s) { return s.stretch; }},
                      Change{"Anchors",
                             [](Scene& s) {
                               // The pivot stays at {1, 1} and the offset at {-5, -5}, so the box
                               // now hangs from the panel's opposite corner.
                               s.corner->anchorMin = {0, 0};
                               s.corner->anchorMax = {0, 0};
                             },
                             [](Scene& s) { return s.corner; }},
                      Change{"Pivot",
                             [](Scene& s) {
                               // The panel is edited but the corner is watched, because a child's
                               // local position is measured from its parent's pivot.
                               s.panel->pivot = {0, 1};
                             },
                             [](Scene& s) { return s.corner; }},
                      Change{"LocalPositionByOtherCode",
                             [](Scene& s) {
                               // Writes the pose directly instead of the anchored fields, so a
                               // pass that looked for edits in those fields alone would miss it.
                               s.panel->SetLocalPosition({10, 20, 0});
                             },
                             [](Scene& s) { return s.panel; }},
                      Change{"Parent", [](Scene& s) { s.stretch->SetParent(s.other, false); },
                             [](Scene& s) { return s.stretch; }},
                      Change{"ChildOrder", [](Scene& s) { s.rows[2]->SetAsFirstSibling(); },
                             [](Scene& s) { return s.rows[2]; }},
                      Change{"ChildDeactivated", [](Scene& s) { s.rows[0]->gameObject().SetActive(false); },
                             [](Scene& s) { return s.rows[1]; }},
                      Change{"ChildAdded",
                             [](Scene& s) {
                               s.rows[0] =
                                   static_cast<RectTransform*>(&CreateUIObject("new", s.column)->transform());
                               // Put in front so that it pushes rows[1] along; as the last child
                               // it would come after that row.
                               s.rows[0]->SetAsFirstSibling();
                             },
                             [](Scene& s) { return s.rows[1]; }},
                      Change{"ChildSize",
                             [](Scene& s) {
                               s.rows[0]->sizeDelta = {400, 250};
                             },
                             [](Scene& s) { return s.rows[1]; }},
                      Change{"GroupSpacing", [](Scene& s) { s.columnGroup->spacing = 40; },
                             [](Scene& s) { return s.rows[2]; }},
                      Change{"GroupPadding", [](Scene& s) { s.columnGroup->padding.top = 30; },
                             [](Scene& s) { return s.rows[0]; }},
                      Change{"GroupDisabledThenChildMoved",
                             [](Scene& s) {
                               // With the group off, the row's shift by 7 has to stand. An enabled
                               // group would put the row back, as AGroupKeepsOverridingAMovedChild
                               // shows.
                               s.columnGroup->SetEnabled(false);
                               s.rows[1]->anchoredPosition += Vector2(7, 7);
                             },
                             [](Scene& s) { return s.rows[1]; }},
                      Change{"GridCellSize",
                             [](Scene& s) {
                               s.gridGroup->cellSize = {150, 60};
                             },
                             [](Scene& s) { return static_cast<RectTransform*>(s.grid->GetChild(1)); }},
                      Change{"Text", [](Scene& s) { s.labelText->text = "Hello there, player"; },
                             [](Scene& s) { return s.label; }},
                      Change{"FontSize", [](Scene& s) { s.labelText->fontSize = 60; },
                             [](Scene& s) { return s.label; }},
                      Change{"PreferredSizeOfAControlledChild",
                             [](Scene& s) { s.stripElements[0]->preferredWidthValue = 220; },
                             [](Scene& s) { return static_cast<RectTransform*>(s.strip->GetChild(1)); }},
                      Change{"IgnoreLayout", [](Scene& s) { s.stripElements[0]->ignoreLayout = true; },
                             [](Scene& s) { return static_cast<RectTransform*>(s.strip->GetChild(1)); }},
                      Change{"ScreenSize", [](Scene&) { Screen::Set(720, 1280, 0); },
                             [](Scene& s) { return static_cast<RectTransform*>(&s.canvas->transform()); }},
                      Change{"ScaleFactor",
                             [](Scene& s) {
                               // Half of 1080 x 1920 in both directions, so the scale doubles
                               // whichever side the scaler goes by. Placement holds no scale, so
                               // the change must show in the canvas's position or size.
                               s.canvas->GetComponent<CanvasScaler>()->referenceResolution = {540, 960};
                             },
                             [](Scene& s) { return static_cast<RectTransform*>(&s.canvas->transform()); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(LayoutPassTest, AnUnchangedTreeIsLaidOutAsInFullAndNothingIsWritten) {
  Scene scene = Build();
  Frame();
  Frame();
  const std::vector<Placement> before = Placements();
  // A row of a layout group is watched because groups set their children's places on a pass;
  // rewriting even an equal pose could raise the serial.
  const uint64_t serial = scene.rows[2]->worldMatrixSerial();

  Frame();
  EXPECT_EQ(Placements(), before);
  // No pose was written, so no world matrix had to be worked out again.
  EXPECT_EQ(scene.rows[2]->worldMatrixSerial(), serial);
  // Comes last, because the full pass may write poses and so disturb the serial checked above.
  ExpectNextPassLikeAFullOne();
}

// A tween moves a child of a layout group every frame; the group puts it back on every pass,
// as it always has.
TEST_F(LayoutPassTest, AGroupKeepsOverridingAMovedChild) {
  Scene scene = Build();
  Frame();
  const Vector3 placed = scene.rows[1]->localPosition();
  for (int i = 0; i < 3; ++i) {
    // The offsets are 5, 10 and 15, measured from the settled place, so every frame brings a new
    // value that the group has to undo.
    scene.rows[1]->SetLocalPosition(placed + Vector3(5.0f * (i + 1), 0, 0));
    Frame();
    EXPECT_EQ(scene.rows[1]->localPosition(), placed) << "frame " << i;
  }
}

}  // namespace
}  // namespace ui_test
