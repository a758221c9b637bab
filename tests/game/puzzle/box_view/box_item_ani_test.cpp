// The box view: clasp groups, the flip and the slide of a lid with their timings, stopping a
// motion, closing a lid that never opened.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/math/euler.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/models/lid_rest.h"
#include "game/puzzle/models/model_kit.h"
#include "game/puzzle/play/ui_game.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The engine member is built before SetUp runs, so the kit and "boxPoint" are made in a live
// engine, a new one for each test. Time passes only in the ticks of Frames and Wait, which lets a
// test look at a motion halfway.
class BoxViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterModelKit();
    // The boxes are made under this transform, and a lid that has finished opening becomes its
    // child.
    stack = &GameObject::Create("boxPoint")->transform();
  }
  // A box model of the kit ("LB2_BodyOutside_1" flips its lid, "LB3_Box_Body" slides it).
  BoxItemAni& Make(const std::string& model) {
    GameObject* box = engine::Resources::LoadPrefab("Prefabs/Model/Box/" + model)->Instantiate(stack);
    Frames(1);
    return *box->GetComponent<BoxItemAni>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60);
  }
  // Rounds up to whole frames: 0.25 s is 15 frames, 1.1 s is 66. Taking off 1e-3 keeps a float
  // error just above a whole number from adding a frame.
  void Wait(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-3))); }
  // The angle in degrees between two rotations. The dot product of unit quaternions is the cosine
  // of half the angle, so 0.5 gives 120 degrees. The absolute value is needed because q and -q are
  // the same rotation, and the cap at 1 keeps rounding from making acos return NaN.
  static float Angle(const engine::Quaternion& a, const Vector3& euler) {
    return glm::degrees(2 *
                        std::acos(std::min(1.0f, std::fabs(glm::dot(a, engine::EulerToQuaternion(euler))))));
  }

  engine::Engine engine;
  Transform* stack = nullptr;
};

// Each container under Buckle is one group holding the clasps at any depth below it: a and b in
// group 0, c in group 1. Clasp d has no container, so it takes 2, the number after the last
// container, and stays visible.
TEST_F(BoxViewTest, ContainersMakeHiddenGroupsAndADirectClaspJoinsTheNextNumber) {
  GameObject* root = GameObject::Create("box");
  auto* view = root->AddComponent<BoxItemAni>();
  GameObject* buckles = GameObject::Create("Buckle", &root->transform());
  auto clasp = [](GameObject& parent, const char* name) {
    GameObject* c = GameObject::Create(name, &parent.transform());
    c->AddComponent<Buckle>();
    return c;
  };
  GameObject* first = GameObject::Create("Group0", &buckles->transform());
  clasp(*first, "a");
  GameObject* inner = GameObject::Create("inner", &first->transform());
  clasp(*inner, "b");
  GameObject* second = GameObject::Create("Group1", &buckles->transform());
  clasp(*second, "c");
  GameObject* direct = clasp(*buckles, "d");
  view->Buckle = buckles;
  Frames(1);
  ASSERT_EQ(view->Group(0).size(), 2u);
  ASSERT_EQ(view->Group(1).size(), 1u);
  ASSERT_EQ(view->Group(2).size(), 1u);
  EXPECT_FALSE(view->Group(0)[1]->gameObject().activeSelf());
  EXPECT_FALSE(view->Group(1)[0]->gameObject().activeSelf());
  EXPECT_TRUE(direct->activeSelf());
  // A number without a group gives an empty list, not an error.
  EXPECT_TRUE(view->Group(7).empty());
  view->PlayBuckleOpenAni(1);  // only group 1 moves
  // Opening a group shows its hidden clasps at once, before any frame passes.
  EXPECT_TRUE(view->Group(1)[0]->gameObject().activeSelf());
  EXPECT_FALSE(view->Group(0)[0]->gameObject().activeSelf());
}

TEST_F(BoxViewTest, AFlipLidTurnsOpenInOneSecondAndLeavesTheModel) {
  BoxItemAni& view = Make("LB2_BodyOutside_1");
  ASSERT_EQ(view.boxTopAniType, BoxTopAniType::FlipLid);
  Transform& lid = view.list_Top.front()->transform();
  view.PlayOpenAni();
  Wait(0.5f);
  EXPECT_GT(Angle(lid.localRotation(), view.Top_Init_Rotate), 60) << "half way it stands up";
  // The lid stays in its group while it moves; the change of parent belongs to the end of the
  // motion.
  EXPECT_EQ(lid.parent(), &view.Top->transform());
  Wait(0.5f);
  // Sixty float ticks can add up to slightly less than a second, so one more frame lets the motion
  // end and the lid change parent.
  Frames(1);
  EXPECT_LT(Angle(lid.localRotation(), view.Top_Target_Roatate), 0.5f);
  EXPECT_EQ(lid.parent(), stack);
  // Back: it closes along the same hinge in one second and joins the lid group again.
  view.PlayCloseAni(0);
  Wait(1);
  Frames(1);
  EXPECT_EQ(lid.parent(), &view.Top->transform());
  EXPECT_LT(Angle(lid.localRotation(), view.Top_Init_Rotate), 0.5f);
}

TEST_F(BoxViewTest, ASlidingLidLiftsSlidesAndSettlesOnTheRestPointBesideTheBox) {
  GameObject* scene = GameObject::Create("UIGame");
  UIGame* game = scene->AddComponent<UIGame>();
  game->boxTopPoint = &GameObject::Create("rest")->transform();
  game->boxTopPoint->SetPosition({4, 0, 3});  // the scene's point is not where the lid goes
  BoxItemAni& view = Make("LB3_Box_Body");
  ASSERT_EQ(view.boxTopAniType, BoxTopAniType::SlideLid);
  EXPECT_FLOAT_EQ(view.LidSeconds(), 1.5f);
  Transform& lid = view.list_Top.front()->transform();
  const Vector3 closed = view.TopInitPos;
  // Taken while the lid is shut, as the measure for the open lid below.
  const engine::Bounds box = BoxBodyBounds(view), closedLid = LidBounds(view);
  view.PlayOpenAni();
  // With no camera the lid rests flat on the ground on the box's right, clear of it; the level
  // controller's rest point names the place.
  const Vector3 rest = game->boxTopPoint->position();
  // PlayOpenAni has already moved the point, before any frame passes, so the position read above
  // is the lid's real goal.
  EXPECT_NE(rest, Vector3(4, 0, 3));
  // The 1.5 seconds are three legs of half a second: up by 1, sideways to the rest point's x, then
  // down onto it. Each wait ends at the end of a leg.
  Wait(0.5f);
  Frames(1);
  EXPECT_NEAR(lid.position().y, closed.y + 1, 1e-3);  // lifted; the slide sideways begins
  Wait(0.5f);
  EXPECT_NEAR(lid.position().x, rest.x, 1e-3);
  Wait(0.5f);
  Frames(1);
  EXPECT_NEAR(glm::distance(lid.position(), rest), 0, 1e-3);
  EXPECT_EQ(lid.parent(), stack);
  const engine::Bounds open = LidBounds(view);
  EXPECT_GT(open.min().x, box.max().x);
  EXPECT_NEAR(open.min().y, stack->position().y, 0.02f);
  // An unchanged width shows that the lid was not left tilted or turned.
  EXPECT_NEAR(open.size().x, closedLid.size().x, 0.05f);
  view.PlayCloseAni(0);
  Wait(1.5f);
  Frames(2);
  EXPECT_NEAR(glm::distance(lid.position(), closed), 0, 1e-3);
  EXPECT_EQ(lid.parent(), &view.Top->transform());
}

// A quarter second falls within the first leg, the lift. StopAll must also drop the step at the
// end, or the lid would still change parent during the two seconds that follow, which are longer
// than the whole motion.
TEST_F(BoxViewTest, StoppingDuringTheSlideLeavesTheLidWhereItIsUnderItsGroup) {
  BoxItemAni& view = Make("LB3_Box_Body");
  Transform& lid = view.list_Top.front()->transform();
  view.PlayOpenAni();
  Wait(0.25f);
  view.StopAll();
  const Vector3 stopped = lid.position();
  Wait(2);
  EXPECT_EQ(lid.position(), stopped);
  EXPECT_EQ(lid.parent(), &view.Top->transform());
}

TEST_F(BoxViewTest, ClosingALidThatNeverOpenedShowsItsPartsAndStaysShut) {
  BoxItemAni& view = Make("LB2_BodyOutside_1");
  view.HideAll(0);
  EXPECT_FALSE(view.list_Top.front()->activeSelf());
  view.PlayCloseAni(0);
  EXPECT_TRUE(view.list_Top.front()->activeSelf());
  EXPECT_TRUE(view.list_Other.front()->activeSelf());
  for (auto& clasp : view.Group(0)) EXPECT_TRUE(clasp->gameObject().activeSelf());
  // Longer than the one-second flip, so a closing motion played by mistake would have shown its
  // result by now.
  Wait(1.1f);
  Transform& lid = view.list_Top.front()->transform();
  EXPECT_LT(Angle(lid.localRotation(), view.Top_Init_Rotate), 0.5f);
  EXPECT_EQ(lid.parent(), &view.Top->transform());
}

TEST_F(BoxViewTest, ClaspsTurnOpenAndClosedInHalfASecond) {
  BoxItemAni& view = Make("LB2_BodyOutside_1");
  // Calling front() on an empty group would be undefined, so the test ends here if the model has
  // no clasps.
  ASSERT_FALSE(view.Group(0).empty());
  Buckle& clasp = *view.Group(0).front();
  view.PlayBuckleOpenAni(0);
  Wait(0.5f);
  Frames(1);
  EXPECT_LT(Angle(clasp.transform().localRotation(), clasp.OpenAngle), 0.5f);
  view.PlayBuckleCloseAni(0);
  Wait(0.5f);
  Frames(1);
  EXPECT_LT(Angle(clasp.transform().localRotation(), clasp.InitAngle), 0.5f);
}

}  // namespace
