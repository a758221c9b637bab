/*
 * Exercises the jigsaw's scatter, snapping, grouping and finish, and the drag handle that its
 * pieces carry. The fixture builds a grid of slots and an area of pieces, runs one frame to start
 * the puzzle, then lays the pieces out at known places. Most jigsaw tests move pieces directly and
 * call the drag callbacks by hand, so begin, move and end must come in that order when a group is
 * to be carried; one test sends simulated pointer input through the whole path. The handle's own
 * tests run on a bare engine without the fixture. Multi-touch is static state that the jigsaw
 * switches, so it is restored after each fixture test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "engine/ui/ui_fixture.h"
#include "game/puzzle/jigsaw/jigsaw_item_drags.h"
#include "game/puzzle/jigsaw/jigsaw_puzzle_content.h"

namespace {

using namespace engine;

// Slots 100 apart: slot i of a picture with `columns` columns sits at
// (300 + column x 100, 1200 - row x 100) on the screen.
class JigsawTest : public ui_test::UITest {
 protected:
  // A test may end with the jigsaw unfinished and multi-touch still off; the flag belongs to no
  // scene object, so it is set back here for the next test.
  void TearDown() override {
    Input::SetMultiTouchEnabled(true);
    UITest::TearDown();
  }
  static Vector2 SlotPos(int i, int columns) {
    // Make is also called with zero columns, which would otherwise divide by zero in the next
    // line.
    columns = std::max(columns, 1);
    // With 3 columns, slot 4 is in column 1 of row 1 and so sits at (400, 1100).
    return {300 + (i % columns) * 100, 1200 - (i / columns) * 100};
  }
  // Slot and piece counts are separate so that a test can make them disagree. The final layout has
  // four pieces to a row whatever the column count: with six pieces, piece 3 stands at (850, 100)
  // and piece 4 at (100, 350).
  void Make(int slots, int pieces, int columns = 3) {
    RectTransform* root = Box("Jigsaw", {0, 0}, {1080, 1920});
    GameObject* grid = CreateUIObject("trsGrid", root);
    GameObject* area = CreateUIObject("trsJigsawArea", root);
    for (int i = 0; i < slots; ++i) {
      GameObject* slot = CreateUIObject("slot" + std::to_string(i), &grid->transform());
      static_cast<RectTransform*>(&slot->transform())->sizeDelta = {100, 100};
      slot->AddComponent<Image>();
      slot->transform().SetPosition(Vector3(SlotPos(i, columns), 0));
      // Slots start hidden; the finish test relies on this to see when the picture appears.
      slot->SetActive(false);
    }
    for (int i = 0; i < pieces; ++i) {
      GameObject* piece = CreateUIObject("piece" + std::to_string(i), &area->transform());
      static_cast<RectTransform*>(&piece->transform())->sizeDelta = {100, 100};
      piece->AddComponent<Image>();
      piece->AddComponent<ItemDrags>();
    }
    jigsaw = root->gameObject().AddComponent<PuzzleContent>();
    // These are set before the first frame, so whatever the puzzle does in that frame already
    // works with the test's values.
    jigsaw->Column = columns;
    jigsaw->minPos = {100, 100, 0};
    jigsaw->maxPos = {900, 700, 0};
    Frame();
    // Far apart, so that nothing snaps unless a test puts it there.
    for (int i = 0; i < pieces; ++i) Put(i, {100 + 250 * (i % 4), 100 + 250 * (i / 4)});
  }
  void Put(int id, Vector2 p) { jigsaw->imgJigsaws[id]->transform().SetPosition(Vector3(p, 90)); }
  Vector2 At(int id) const { return Vector2(jigsaw->imgJigsaws[id]->transform().position()); }
  // Puts c beside t, off its right place by `error`.
  void PutBeside(int c, int t, Vector2 error) { Put(c, At(t) + jigsaw->Distance(c, t) + error); }
  // Ends a drag where the piece stands, without beginning one. Other pieces of its group are
  // carried only if the test called OnPieceDragBegin first.
  void Release(int id = 0) { jigsaw->OnPieceDragEnd(id, jigsaw->imgJigsaws[id]->transform().position()); }

  // Owned by the scene. Tests that call Make in a loop overwrite this pointer, and it then refers
  // to the newest jigsaw only.
  PuzzleContent* jigsaw = nullptr;
};

// Builds its own hierarchy because Make replaces the default bounds and moves the pieces after the
// scatter, the two things checked here.
TEST_F(JigsawTest, PiecesStartScatteredWithMultiTouchOff) {
  Random::Seed(7);
  RectTransform* root = Box("J", {0, 0}, {1080, 1920});
  GameObject* grid = CreateUIObject("trsGrid", root);
  GameObject* area = CreateUIObject("trsJigsawArea", root);
  for (int i = 0; i < 4; ++i) {
    CreateUIObject("s", &grid->transform())->AddComponent<Image>();
    GameObject* p = CreateUIObject("p", &area->transform());
    p->AddComponent<Image>();
    p->AddComponent<ItemDrags>();
  }
  auto* j = root->gameObject().AddComponent<PuzzleContent>();
  EXPECT_EQ(j->minPos, Vector3(-350, -520, 0));
  EXPECT_EQ(j->maxPos, Vector3(400, 430, 0));
  EXPECT_EQ(j->Column, 3);
  Frame();
  EXPECT_FALSE(Input::multiTouchEnabled());
  for (int i = 0; i < 4; ++i) {
    Vector3 p = j->imgJigsaws[i]->transform().position();
    EXPECT_GE(p.x, -350);
    EXPECT_LE(p.x, 400);
    EXPECT_GE(p.y, -520);
    EXPECT_LE(p.y, 430);
    EXPECT_FLOAT_EQ(p.z, 90);
    EXPECT_EQ(j->imgJigsaws[i]->id, i);
    EXPECT_FLOAT_EQ(j->imgJigsaws[i]->dragMoveOffsetY, 200);
  }
}

TEST_F(JigsawTest, MismatchedCountsLeaveTheJigsawInert) {
  std::vector<std::string> errors;
  // The hook must be in place before Make, where the error is logged, and is removed straight
  // after because it holds a reference to the local vector.
  int hook = Log::AddHook([&](LogType type, const std::string& m, const std::string&) {
    if (type == LogType::Error) errors.push_back(m);
  });
  Make(6, 5);
  Log::RemoveHook(hook);
  EXPECT_FALSE(jigsaw->IsValid());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Input::multiTouchEnabled());
  // An empty callback shows that the pieces were never wired up for dragging.
  EXPECT_FALSE(jigsaw->imgJigsaws[0]->BeginCallback);
  jigsaw->OnPieceDragEnd(0, {});  // nothing to do, nothing breaks
  EXPECT_TRUE(jigsaw->FinishedJigsaw.empty());
}

TEST_F(JigsawTest, ZeroColumnsAreRefused) {
  Make(3, 3, 0);
  EXPECT_FALSE(jigsaw->IsValid());
}

TEST_F(JigsawTest, NeighboursFollowTheGridForAnyColumnCount) {
  // Lists are compared in order, so neighbours must come in ascending index. In {3, 5, 4}, piece 4
  // has 1 above and 3 to its left; index 5 would be to its right but does not exist.
  struct Case {
    int columns, count, piece;
    std::vector<int> neighbours;
  } cases[] = {
      {3, 6, 0, {1, 3}},    {3, 6, 1, {0, 2, 4}}, {3, 6, 2, {1, 5}},  // the last column has no next piece
      {3, 6, 4, {1, 3, 5}}, {3, 6, 5, {2, 4}},    {4, 8, 2, {1, 3, 6}},
      {4, 8, 3, {2, 7}},    {1, 3, 1, {0, 2}},    {3, 5, 4, {1, 3}},
  };
  for (const Case& c : cases) {
    Make(c.count, c.count, c.columns);
    EXPECT_EQ(jigsaw->Neighbours(c.piece), c.neighbours) << c.columns << " columns, piece " << c.piece;
  }
}

TEST_F(JigsawTest, APieceSnapsWithinFiftyUnitsAndNotAtFifty) {
  // The limit holds for each axis, not for the straight distance: (-49, 49) is about 69 units off
  // and still snaps, while (50, 0) does not.
  const struct {
    Vector2 error;
    bool snaps;
  } cases[] = {
      {{49, 0}, true}, {{-49, 49}, true}, {{50, 0}, false}, {{0, 50}, false}, {{49.9f, -49.9f}, true}};
  for (const auto& c : cases) {
    Make(6, 6);
    PutBeside(1, 0, c.error);
    EXPECT_EQ(jigsaw->CanSnap(1, 0), c.snaps) << c.error.x << "," << c.error.y;
    Release(1);
    EXPECT_EQ(jigsaw->FinishedJigsaw.size(), c.snaps ? 2u : 0u);
    if (c.snaps) {
      // Snapping removes the whole error, so the pieces end exactly one slot apart.
      Vector2 rel = At(1) - At(0);
      EXPECT_NEAR(rel.x, 100, 1e-3);
      EXPECT_NEAR(rel.y, 0, 1e-3);
      EXPECT_FLOAT_EQ(jigsaw->imgJigsaws[0]->transform().position().z, 90);
    }
  }
}

TEST_F(JigsawTest, PiecesOfTheMainGroupAreNeverTestedAgainstEachOther) {
  Make(6, 6);
  PutBeside(1, 0, {10, 10});
  Release(1);
  ASSERT_EQ(jigsaw->FinishedJigsaw.size(), 2u);
  Put(1, At(0) + jigsaw->Distance(1, 0) + Vector2(20, 0));  // dragged off a little, alone
  // An error of 20 is well within reach, so the refusal comes from both pieces already being in
  // the main group.
  EXPECT_FALSE(jigsaw->CanSnap(1, 0));
  Vector2 before = At(1);
  Release(1);
  EXPECT_EQ(At(1), before);
}

TEST_F(JigsawTest, DraggingAPieceOfTheMainGroupCarriesTheGroup) {
  Make(6, 6);
  PutBeside(1, 0, {0, 0});
  Release(1);
  // Beginning the drag hangs the rest of the group under the dragged piece, at local depth 0, and
  // makes that piece the area's last child.
  jigsaw->OnPieceDragBegin(0);
  EXPECT_EQ(jigsaw->imgJigsaws[1]->transform().parent(), &jigsaw->imgJigsaws[0]->transform());
  EXPECT_FLOAT_EQ(jigsaw->imgJigsaws[1]->transform().localPosition().z, 0);
  EXPECT_EQ(jigsaw->trsJigsawArea->GetChild(jigsaw->trsJigsawArea->childCount() - 1),
            &jigsaw->imgJigsaws[0]->transform());
  Put(0, {600, 600});
  EXPECT_NEAR(At(1).x, 700, 1e-3);
  Release(0);
  // The release hands the carried piece back to the area without changing its place on the screen.
  EXPECT_EQ(jigsaw->imgJigsaws[1]->transform().parent(), jigsaw->trsJigsawArea);
  EXPECT_NEAR(At(1).x, 700, 1e-3);
}

TEST_F(JigsawTest, SideGroupsFormAndJoinTheMainGroupWhole) {
  Make(6, 6);
  PutBeside(1, 0, {5, 5});
  Release(1);  // main: 0, 1
  // Piece 3 stands far from the main group, so this pair becomes a group of its own instead of
  // joining 0 and 1.
  PutBeside(4, 3, {-20, 10});
  Release(4);  // side: 3, 4
  ASSERT_EQ(jigsaw->FinishedJigsaws.size(), 1u);
  EXPECT_EQ(jigsaw->FinishedJigsaws[0], (std::vector<int>{3, 4}));
  Release(4);  // joined pieces are not joined again
  EXPECT_EQ(jigsaw->FinishedJigsaws.size(), 1u);
  // Dragging 3 carries 4 along.
  jigsaw->OnPieceDragBegin(3);
  EXPECT_EQ(jigsaw->imgJigsaws[4]->transform().parent(), &jigsaw->imgJigsaws[3]->transform());
  // Piece 3 comes down 30 off on each axis from its place below piece 0, within reach; piece 4 is
  // off by as much and must be corrected with it.
  Put(3, At(0) + jigsaw->Distance(3, 0) + Vector2(30, -30));
  Release(3);
  EXPECT_TRUE(jigsaw->FinishedJigsaws.empty());
  EXPECT_EQ(jigsaw->FinishedJigsaw.size(), 4u);
  for (int id : {1, 3, 4}) {
    // What is left after subtracting the right offset is the remaining error, which should be zero
    // for each joined piece.
    Vector2 rel = At(id) - At(0) - jigsaw->Distance(id, 0);
    EXPECT_NEAR(rel.x, 0, 1e-3) << id;
    EXPECT_NEAR(rel.y, 0, 1e-3) << id;
  }
}

TEST_F(JigsawTest, TheFinishedPictureReplacesThePieces) {
  Make(6, 6);
  // Pieces 1, 2, 4 and 5 go beside their left neighbour and piece 3 below piece 0. Errors add up
  // along the chain, so piece 5 is (9, -9) off from piece 0, yet each neighbouring pair stays
  // within reach.
  for (int c = 1; c < 6; ++c) PutBeside(c, c % 3 ? c - 1 : c - 3, {3, -3});
  // One release is enough: joining spreads from piece 5 through its neighbours until all six are
  // in the main group.
  Release(5);
  ASSERT_EQ(jigsaw->FinishedJigsaw.size(), 6u);
  EXPECT_TRUE(jigsaw->isPassed);
  EXPECT_TRUE(Input::multiTouchEnabled());
  for (ItemDrags* piece : jigsaw->imgJigsaws) EXPECT_FALSE(piece->imgSelf->raycastTarget);
  for (int i = 0; i < 20; ++i) Frame();  // 0.33 s: still waiting
  EXPECT_FALSE(jigsaw->imgJigsawsTarget[0]->gameObject().activeSelf());
  for (int i = 0; i < 50; ++i) Frame();  // past the delay and the glide
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(jigsaw->imgJigsawsTarget[i]->gameObject().activeSelf()) << i;
    // The pieces have glided from where they were joined to the slots' own positions.
    EXPECT_NEAR(At(i).x, SlotPos(i, 3).x, 1e-3);
  }
  for (int i = 0; i < 40; ++i) Frame();  // the fade
  for (ItemDrags* piece : jigsaw->imgJigsaws) EXPECT_FALSE(piece->gameObject().activeSelf());
}

TEST_F(JigsawTest, ClosingAnUnfinishedJigsawGivesMultiTouchBack) {
  Make(6, 6);
  EXPECT_FALSE(Input::multiTouchEnabled());
  // Destroying the jigsaw is the other way, besides finishing it, by which multi-touch comes back
  // on.
  DestroyImmediate(&jigsaw->gameObject());
  EXPECT_TRUE(Input::multiTouchEnabled());
}

TEST_F(JigsawTest, ThePlayerDragsAPieceIntoPlace) {
  Make(6, 6);
  Vector2 start = At(1);
  // Lift piece 1 and put it down so that it lands 20 right of its place beside piece 0;
  // the piece rides 200 above the pointer.
  Vector2 target = At(0) + jigsaw->Distance(1, 0) + Vector2(20, 0) - Vector2(0, 200);
  // Piece 0 is at (100, 100), so piece 1 should land at (220, 100) and the pointer must end at
  // (220, -100).
  Input::SimulatePointerDown(start);
  Frame();
  for (int i = 1; i <= 5; ++i) {
    Input::SimulatePointerMove(start + (target - start) * (float(i) / 5));
    Frame();
  }
  Input::SimulatePointerUp(target);
  Frame();
  EXPECT_EQ(jigsaw->FinishedJigsaw.size(), 2u);
  Vector2 rel = At(1) - At(0);
  EXPECT_NEAR(rel.x, 100, 1e-3);
  EXPECT_NEAR(rel.y, 0, 1e-3);
}

TEST(ItemDragsTest, CallbacksArriveInOrderAndAClickIsAReleaseWherePressed) {
  Engine engine;
  Screen::Set(1080, 1920, 0);
  GameObject* canvas = CreateCanvasObject("Canvas");
  GameObject* go = CreateUIObject("Handle", &canvas->transform());
  go->AddComponent<Image>();
  auto* drags = go->AddComponent<ItemDrags>();
  std::vector<std::string> calls;
  // One shared list records the callbacks, so their relative order is checked: the press change
  // comes before down, and on release before click and up.
  drags->SetPress(
      3, [&](int id, bool down) { calls.push_back("press " + std::to_string(id) + (down ? " 1" : " 0")); });
  drags->SetPointerDown(3, [&](int, Vector3) { calls.push_back("down"); });
  drags->SetPointerUp(3, [&](int, Vector3) { calls.push_back("up"); });
  drags->SetClick([&](Vector3) { calls.push_back("click"); });
  engine.Tick(1.0f / 60);
  Input::SimulatePointerDown({540, 960});
  engine.Tick(1.0f / 60);
  // The pointer goes up at the point where it went down, which is what makes this a click.
  Input::SimulatePointerUp({540, 960});
  engine.Tick(1.0f / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"press 3 1", "down", "press 3 0", "click", "up"}));
  EXPECT_TRUE(drags->isNomove);  // a click handle does not move
}

TEST(ItemDragsTest, AClampedHandleMovesLeftAndUpFromItsStartOnly) {
  Engine engine;
  Screen::Set(1080, 1920, 0);
  GameObject* canvas = CreateCanvasObject("Canvas");
  GameObject* go = CreateUIObject("Handle", &canvas->transform());
  go->AddComponent<Image>();
  go->transform().SetLocalPosition({0, 0, 0});
  auto* drags = go->AddComponent<ItemDrags>();
  drags->SetMove(1);
  drags->dragMoveOffsetY = 0;
  // With the start at (0, 0), the handle may move from -100 to 0 in x and from 0 to 300 in y. The
  // pointer at (300, 400) therefore gives (0, 300), and (-500, -500) gives (-100, 0).
  drags->SetClamp({-100, 300, 0});
  PointerEventData e;
  e.position = {300, 400};
  drags->OnDrag(e);
  Vector3 p = go->transform().position();
  EXPECT_FLOAT_EQ(p.x, 0);    // no further right than the start
  EXPECT_FLOAT_EQ(p.y, 300);  // no higher than the clamp
  e.position = {-500, -500};
  drags->OnDrag(e);
  p = go->transform().position();
  EXPECT_FLOAT_EQ(p.x, -100);
  EXPECT_FLOAT_EQ(p.y, 0);
  // Puts the handle back at its start after the drags have moved it.
  drags->InitPos();
  EXPECT_EQ(go->transform().localPosition(), Vector3(0, 0, 0));
}

}  // namespace
