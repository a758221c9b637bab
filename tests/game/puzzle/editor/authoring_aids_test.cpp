// The box-model authoring aids, each on a small tree of cells: what each switch does to it.
#include "game/puzzle/editor/authoring_aids.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/puzzle/play/obj_items.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// No frame is ticked in these tests: each sets an aid's fields and calls OnValidate itself, so a
// result comes from that one call.
class AuthoringAidsTest : public ::testing::Test {
 protected:
  // The parent is given at creation and the place is set afterwards as a local one, so "at" is
  // measured from the parent.
  GameObject* Child(GameObject& parent, const std::string& name, const Vector3& at = {0, 0, 0}) {
    GameObject* child = GameObject::Create(name, &parent.transform());
    child->transform().SetLocalPosition(at);
    return child;
  }
  // Reads the names in sibling order, which is what the reversal changes.
  static std::vector<std::string> Names(GameObject& parent) {
    std::vector<std::string> names;
    for (engine::Transform* child : parent.transform().children())
      names.push_back(child->gameObject().name());
    return names;
  }
  engine::Engine engine;
};

TEST_F(AuthoringAidsTest, TransposeReversesTheChildrenThenNamesThemInListOrder) {
  GameObject* root = GameObject::Create("cells");
  for (const char* name : {"A", "B", "C"}) Child(*root, name);
  auto* aid = root->AddComponent<TransposeChildTrsSort>();
  aid->isGetChildren = true;
  aid->OnValidate();
  ASSERT_EQ(aid->children.size(), 3u);
  // The switch works once: OnValidate turns it off after filling the list.
  EXPECT_FALSE(aid->isGetChildren);

  aid->isChangeChildren = true;
  aid->OnValidate();
  EXPECT_EQ(Names(*root), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_FALSE(aid->isChangeChildren);

  // A is first in the list and becomes CheckPoint0, but after the reversal it stands last, so the
  // names read 2, 1, 0 from the front.
  aid->isChangeName = true;
  aid->OnValidate();
  // The list still holds A, B, C: they are named in that order, wherever they now stand.
  EXPECT_EQ(Names(*root), (std::vector<std::string>{"CheckPoint2", "CheckPoint1", "CheckPoint0"}));
  EXPECT_FALSE(aid->isChangeName);
  aid->OnValidate();  // no switch set: nothing changes
  EXPECT_EQ(Names(*root), (std::vector<std::string>{"CheckPoint2", "CheckPoint1", "CheckPoint0"}));
}

// Cell k goes to column k / row and place k % row, in steps of 0.33 along x and -0.33 along z.
// With two to a column, cell 3 is in column 1, place 1: (0.33, 0, -0.33). Overturning changes both
// signs. A row count of 0 moves nothing.
TEST_F(AuthoringAidsTest, Test6LaysTheCellsOutColumnByColumn) {
  struct Case {
    const char* what;
    int row;
    bool overturn;
    bool start;
    std::vector<Vector3> offsets;  // from the first cell's place; empty: the cells stay
  } cases[] = {
      {"two to a column",
       2,
       false,
       true,
       {{0, 0, 0}, {0, 0, -0.33f}, {0.33f, 0, 0}, {0.33f, 0, -0.33f}, {0.66f, 0, 0}}},
      {"overturned",
       2,
       true,
       true,
       {{0, 0, 0}, {0, 0, 0.33f}, {-0.33f, 0, 0}, {-0.33f, 0, 0.33f}, {-0.66f, 0, 0}}},
      {"one column",
       5,
       false,
       true,
       {{0, 0, 0}, {0, 0, -0.33f}, {0, 0, -0.66f}, {0, 0, -0.99f}, {0, 0, -1.32f}}},
      {"switch off", 2, false, false, {}},
      {"no row count", 0, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* root = GameObject::Create("grid");
    // Away from the origin, so that offsets taken from the parent instead of the first cell would
    // fail.
    const Vector3 first{1, 0.5f, 2};
    std::vector<Vector3> before;
    // The cells start 0.1 apart, a spacing no layout uses, so a cell left in place is told from
    // one laid out.
    for (int k = 0; k < 5; ++k)
      before.push_back(Child(*root, "cell", first + Vector3(0.1f * k, 0, 0))->transform().localPosition());
    auto* aid = root->AddComponent<Test6>();
    aid->row = c.row;
    aid->isOverturn = c.overturn;
    aid->isStartChange = c.start;
    aid->OnValidate();
    // The list is filled even when the switch is off or the row count is 0.
    ASSERT_EQ(aid->list_allCheckPoint.size(), 5u);
    for (int k = 0; k < 5; ++k) {
      const Vector3 want = c.offsets.empty() ? before[k] : first + c.offsets[k];
      const Vector3 got = root->transform().children()[k]->localPosition();
      EXPECT_NEAR(got.x, want.x, 1e-5f) << k;
      EXPECT_NEAR(got.y, want.y, 1e-5f) << k;
      EXPECT_NEAR(got.z, want.z, 1e-5f) << k;
    }
    EXPECT_EQ(aid->isStartChange, c.start) << "the switch stays as it is";
  }
}

// The three cells differ in place, scale and active state, so each copied property has a cell that
// shows it. With two targets the counts disagree and nothing is copied, not even for the pairs
// that exist.
TEST_F(AuthoringAidsTest, Test4CopiesTheCellsPlaceByPlaceOnlyWhenTheCountsAgree) {
  for (int targets : {3, 2}) {
    SCOPED_TRACE(targets);
    GameObject* root = GameObject::Create("model");
    GameObject* cells = Child(*root, "pointParent");
    GameObject* temp = Child(*root, "tempPointParent");
    Child(*cells, "c0", {0, 0, 0});
    Child(*cells, "c1", {0.4f, 0, 0})->transform().SetLocalScale({2, 2, 2});
    Child(*cells, "c2", {0, 0, -0.4f})->SetActive(false);
    // (9, 9, 9) is no cell's place, so an untouched target can be recognised.
    for (int k = 0; k < targets; ++k) Child(*temp, "t", {9, 9, 9});
    auto* aid = root->AddComponent<Test4>();
    // Set to true beforehand, so that false afterwards can only come from the refusal.
    aid->isContinue = true;
    aid->isCreateNewCheckPoint = true;
    aid->OnValidate();
    // The request is cleared and the places are listed whether or not the copy goes ahead.
    EXPECT_FALSE(aid->isCreateNewCheckPoint);
    EXPECT_EQ(aid->list_pos.size(), 3u);
    auto copies = temp->transform().children();
    if (targets == 3) {
      EXPECT_TRUE(aid->isContinue);
      EXPECT_EQ(copies[1]->localPosition(), Vector3(0.4f, 0, 0));
      EXPECT_EQ(copies[1]->localScale(), Vector3(2, 2, 2));
      EXPECT_TRUE(copies[1]->gameObject().activeSelf());
      EXPECT_EQ(copies[2]->localPosition(), Vector3(0, 0, -0.4f));
      EXPECT_FALSE(copies[2]->gameObject().activeSelf());
    } else {
      EXPECT_FALSE(aid->isContinue);
      for (engine::Transform* copy : copies) EXPECT_EQ(copy->localPosition(), Vector3(9, 9, 9));
    }
  }
}

TEST_F(AuthoringAidsTest, Test3TakesTheChildLevelObjectsColliderWhenSwitchedOn) {
  GameObject* root = GameObject::Create("holder");
  auto* own = root->AddComponent<engine::BoxCollider>();
  // A decoy placed before the food: taking the first child collider found would copy size 7.
  Child(*root, "plain")->AddComponent<engine::BoxCollider>()->size = {7, 7, 7};  // no level object
  GameObject* item = Child(*root, "food");
  item->AddComponent<ObjItems>();
  auto* theirs = item->AddComponent<engine::BoxCollider>();
  theirs->center = {0, 0.2f, 0};
  theirs->size = {0.5f, 0.4f, 0.3f};
  auto* aid = root->AddComponent<Test3>();
  aid->OnValidate();
  // Both colliders are looked up even with the switch off; the switch governs just the copying.
  EXPECT_EQ(aid->selfBoxCollider.get(), own);
  EXPECT_EQ(aid->boxCollider.get(), theirs);
  EXPECT_EQ(own->size, Vector3(1, 1, 1)) << "switch off: nothing copied";
  aid->isChangeBoxCollider = true;
  aid->OnValidate();
  EXPECT_EQ(own->center, Vector3(0, 0.2f, 0));
  EXPECT_EQ(own->size, Vector3(0.5f, 0.4f, 0.3f));
  // This switch stays on after the copy, unlike those of TransposeChildTrsSort.
  EXPECT_TRUE(aid->isChangeBoxCollider);
}

}  // namespace
