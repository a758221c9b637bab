/*
 * Feeds simulated touches through the event system and checks which object is hit, which handlers
 * hear of it and in what order. Small recording components implement different sets of handler
 * interfaces and append "<name>.<event>" strings to one shared list, which the tests compare with
 * a whole expected sequence, so a missing, extra or misplaced event fails. The list belongs to the
 * fixture and is reached through a pointer that SetUp sets before a test creates its components.
 * Other tests query raycasts directly, or follow a button's click listeners through taps, blocking
 * and copying.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Where the recording components write. AddComponent creates them without arguments, so they find
// the current test's list through this pointer.
std::vector<std::string>* g_events = nullptr;

// Records every pointer event it receives as "<name>.<event>".
struct Recorder : UIBehaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
  void Log(const char* what) { g_events->push_back(gameObject().name() + "." + what); }
  void OnPointerDown(PointerEventData& e) override {
    Log("down");
    lastPressWorld = e.pointerPressRaycast.worldPosition;
  }
  void OnPointerUp(PointerEventData&) override { Log("up"); }
  void OnPointerClick(PointerEventData&) override { Log("click"); }
  void OnBeginDrag(PointerEventData&) override { Log("begindrag"); }
  void OnDrag(PointerEventData& e) override {
    Log("drag");
    lastDelta = e.delta;
  }
  void OnEndDrag(PointerEventData&) override { Log("enddrag"); }
  void OnPointerEnter(PointerEventData&) override { Log("enter"); }
  void OnPointerExit(PointerEventData&) override { Log("exit"); }
  // Starts at a value no test expects, so a press reported at zero can be told from no press at
  // all.
  Vector3 lastPressWorld{-1, -1, -1};
  Vector2 lastDelta{0, 0};
};

// Only handles down: clicks and drags bubble past it.
struct DownOnly : UIBehaviour, IPointerDownHandler {
  void OnPointerDown(PointerEventData&) override { g_events->push_back(gameObject().name() + ".down"); }
};

// GoogleTest builds a new fixture object for each test, so events starts empty and g_events has to
// be set again each time.
class EventSystemTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    g_events = &events;
  }
  std::vector<std::string> events;
  using V = std::vector<std::string>;
};

TEST_F(EventSystemTest, TopmostGraphicTakesTheHit) {
  ImageBox("back", {0, 0}, {400, 400});
  ImageBox("front", {100, 0}, {200, 200});
  auto& es = EventSystem::current();
  Frame();
  // The back image spans x from -200 to 200 and the front one from 0 to 200. At 150 both are hit
  // and the later sibling wins; at -150 only the back one is there, and 400 lies beyond both.
  EXPECT_EQ(es.RaycastFirst(Screen({150, 0})).gameObject->name(), "front");
  EXPECT_EQ(es.RaycastFirst(Screen({-150, 0})).gameObject->name(), "back");
  EXPECT_EQ(es.RaycastFirst(Screen({400, 0})).gameObject, nullptr);
  EXPECT_EQ(es.RaycastAll(Screen({150, 0})).size(), 2u);
}

// Turns the front image away from hits in one way after another, undoing each before trying the
// next, so every result depends on a single filter. The last step disables the canvas's raycaster,
// after which even the back image is not found.
TEST_F(EventSystemTest, HitFiltersTurnHitsAway) {
  ImageBox("back", {0, 0}, {400, 400});
  Image* front = ImageBox("front", {0, 0}, {200, 200});
  auto& es = EventSystem::current();
  auto topAtCentre = [&] { return es.RaycastFirst(Screen({0, 0})).gameObject->name(); };
  front->raycastTarget = false;
  EXPECT_EQ(topAtCentre(), "back");
  front->raycastTarget = true;
  auto* group = front->gameObject().AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(topAtCentre(), "back");
  group->blocksRaycasts = true;
  EXPECT_EQ(topAtCentre(), "front");
  front->gameObject().SetActive(false);
  EXPECT_EQ(topAtCentre(), "back");
  front->gameObject().SetActive(true);
  front->enabled() ? front->SetEnabled(false) : void();
  EXPECT_EQ(topAtCentre(), "back");
  canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(es.RaycastFirst(Screen({0, 0})).gameObject, nullptr);
}

TEST_F(EventSystemTest, PopUpCanvasIsInFrontWhateverTheHierarchyOrder) {
  // Pop is created first, so by creation order alone Main would cover it; its order of 10 against
  // 0 must decide instead.
  GameObject* pop = CreateCanvasObject("Pop", 10);
  GameObject* main = CreateCanvasObject("Main", 0);
  ImageBox("onPop", {0, 0}, {100, 100}, &pop->transform());
  ImageBox("onMain", {0, 0}, {100, 100}, &main->transform());
  EXPECT_EQ(EventSystem::current().RaycastFirst(Screen({0, 0})).gameObject->name(), "onPop");
  auto lists = Canvas::CollectAllDrawLists();
  // The fixture's own canvas makes the third list. The lists run from back to front, so the canvas
  // that wins the hit is also the last one drawn.
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists.back().canvas->gameObject().name(), "Pop");
}

TEST_F(EventSystemTest, TapWithoutMovementClicks) {
  ImageBox("btn", {0, 0}, {200, 200})->gameObject().AddComponent<Recorder>();
  Tap(Screen({0, 0}));
  // Exit comes last because a lifted finger is no longer over anything.
  EXPECT_EQ(events, (V{"btn.enter", "btn.down", "btn.up", "btn.click", "btn.exit"}));
}

TEST_F(EventSystemTest, DragPastTheThresholdBeginsADragAndNoClick) {
  ImageBox("area", {0, 0}, {600, 600})->gameObject().AddComponent<Recorder>();
  Input::SimulatePointerDown(Screen({0, 0}));
  Frame();
  Input::SimulatePointerMove(Screen({5, 0}));  // under the 10 pixel threshold
  Frame();
  EXPECT_EQ(events, (V{"area.enter", "area.down"}));
  // At 30 pixels from the press the threshold is passed, so this one frame brings both the begin
  // and the first drag; the move to 40 brings the second drag.
  Input::SimulatePointerMove(Screen({30, 0}));
  Frame();
  Input::SimulatePointerMove(Screen({40, 0}));
  Frame();
  Input::SimulatePointerUp(Screen({40, 0}));
  Frame();
  // The release is delivered before the end of the drag, and no click follows, although the finger
  // never left the object.
  EXPECT_EQ(events, (V{"area.enter", "area.down", "area.begindrag", "area.drag", "area.drag", "area.up",
                       "area.enddrag", "area.exit"}));
}

TEST_F(EventSystemTest, SmallMoveStillClicks) {
  ImageBox("btn", {0, 0}, {200, 200})->gameObject().AddComponent<Recorder>();
  Input::SimulatePointerDown(Screen({0, 0}));
  Frame();
  // The distance is the square root of 6 * 6 + 6 * 6 = 72, about 8.5 pixels, which is still under
  // the threshold of 10.
  Input::SimulatePointerMove(Screen({6, 6}));
  Frame();
  Input::SimulatePointerUp(Screen({6, 6}));
  Frame();
  EXPECT_EQ(events, (V{"btn.enter", "btn.down", "btn.up", "btn.click", "btn.exit"}));
}

TEST_F(EventSystemTest, DragOverAnotherObjectDoesNotClick) {
  ImageBox("a", {-200, 0}, {100, 100})->gameObject().AddComponent<Recorder>();
  ImageBox("b", {200, 0}, {100, 100})->gameObject().AddComponent<Recorder>();
  Input::SimulatePointerDown(Screen({-200, 0}));
  Frame();
  // No separate move is sent: the release position itself carries the finger 400 pixels. The hover
  // change, the start of the drag, the release and the end of the drag therefore all happen in
  // this one frame, in that order.
  Input::SimulatePointerUp(Screen({200, 0}));
  Frame();
  // The long move began a drag on "a"; nothing clicks.
  EXPECT_EQ(events, (V{"a.enter", "a.down", "a.exit", "b.enter", "a.begindrag", "a.drag", "a.up", "a.enddrag",
                       "b.exit"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
  RectTransform* parent = Box("parent", {0, 0}, {400, 400});
  parent->gameObject().AddComponent<Recorder>();
  RectTransform* mid = Box("mid", {0, 0}, {400, 400}, parent);
  // This object lies on the path too, but it implements neither enter nor exit, so only its press
  // is logged.
  mid->gameObject().AddComponent<DownOnly>();
  ImageBox("leaf", {0, 0}, {100, 100}, mid);  // a graphic without handlers
  Tap(Screen({0, 0}));
  // Enter and exit go to every object on the path; down stops at "mid"; the click
  // finds "parent", which did not take the press, so there is no click.
  EXPECT_EQ(events, (V{"parent.enter", "mid.down", "parent.exit"}));
}

TEST_F(EventSystemTest, PressWorldPositionIsTheHitOrZero) {
  auto* rec = ImageBox("btn", {0, 0}, {200, 200})->gameObject().AddComponent<Recorder>();
  Input::SimulatePointerDown(Screen({10, 20}));
  Frame();
  // The canvas centre is at (540, 960) on the screen, so the offset (10, 20) gives (550, 980).
  EXPECT_EQ(rec->lastPressWorld, Vector3(550, 980, 0));
  Input::SimulatePointerUp();
  Frame();
  // The button reaches only 100 from the centre, so this press hits nothing. The pointer still has
  // data while it is held, with a zero world position.
  Input::SimulatePointerDown(Screen({400, 400}));
  Frame();
  const PointerEventData* p = EventSystem::current().pointer(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->pointerPressRaycast.worldPosition, Vector3(0, 0, 0));
  EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, PressKeptUntilReleaseReadsEmptyOnceItsObjectIsGone) {
  Image* image = ImageBox("btn", {0, 0}, {200, 200});
  image->gameObject().AddComponent<Recorder>();
  Input::SimulatePointerDown(Screen({0, 0}));
  Frame();
  const PointerEventData* p = EventSystem::current().pointer(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->pointerPressRaycast.gameObject, &image->gameObject());
  EXPECT_EQ(p->pointerPressRaycast.graphic, image);
  // The object goes away while the finger is still down. The stored raycast result must then read
  // as null instead of pointing at freed memory, and the release finds nobody to notify.
  DestroyImmediate(&image->gameObject());
  EXPECT_EQ(p->pointerPressRaycast.gameObject, nullptr);
  EXPECT_EQ(p->pointerPressRaycast.graphic, nullptr);
  EXPECT_FALSE(p->pointerPressRaycast.isValid());
  Input::SimulatePointerUp();
  Frame();
  EXPECT_EQ(events, (V{"btn.enter", "btn.down"})) << "the gone object hears nothing more";
}

TEST_F(EventSystemTest, WorldRaycasterReceivesMissesOfTheUI) {
  GameObject* cube = GameObject::Create("cube");
  auto* rec = cube->AddComponent<Recorder>();
  // The callback stands in for a scene behind the UI: the cube is hit wherever x is above 800,
  // which includes the area under the button. It stays installed until Restore is called.
  Installation world =
      EventSystem::InstallWorldRaycaster([cube](const Vector2& p) -> std::optional<WorldHit> {
        if (p.x > 800) return WorldHit{cube, {1, 2, 3}, {0, 0, -1}, 5, nullptr};
        return std::nullopt;
      });
  ImageBox("btn", {400, 0}, {200, 200});  // covers x 840..1040 of the screen
  Tap({1000, 960});                       // on the button: the cube is behind it
  Tap({1060, 960});
  world.Restore();
  // Only one set of five events is logged. The tap at 1000 was on the button and never reached the
  // cube; the one at 1060 is 20 pixels past the button's edge and did.
  EXPECT_EQ(events, (V{"cube.enter", "cube.down", "cube.up", "cube.click", "cube.exit"}));
  EXPECT_EQ(rec->lastPressWorld, Vector3(1, 2, 3));
}

TEST_F(EventSystemTest, ButtonRunsListenersInOrderWhenInteractable) {
  Image* img = ImageBox("btn", {0, 0}, {200, 200});
  auto* button = img->gameObject().AddComponent<Button>();
  std::vector<int> calls;
  button->onClick.AddListener([&] { calls.push_back(1); });
  // AddListener returns a handle, which is what RemoveListener needs later to take out this one
  // listener.
  auto second = button->onClick.AddListener([&] { calls.push_back(2); });
  // A listener that throws must not keep the ones after it from running, so 3 is still expected.
  button->onClick.AddListener([&] { throw std::runtime_error("listener fails"); });
  button->onClick.AddListener([&] { calls.push_back(3); });
  Tap(Screen({0, 0}));
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
  button->onClick.RemoveListener(second);
  button->interactable = false;
  Tap(Screen({0, 0}));
  EXPECT_EQ(calls.size(), 3u);
  button->interactable = true;
  // The button's own flag is on again here, so it is the group alone that blocks the next tap.
  img->gameObject().AddComponent<CanvasGroup>()->interactable = false;
  Tap(Screen({0, 0}));
  EXPECT_EQ(calls.size(), 3u);
  img->gameObject().GetComponent<CanvasGroup>()->interactable = true;
  Tap(Screen({0, 0}));
  // The last tap adds 1 and 3 but not 2, because the second listener was removed while the button
  // was disabled.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
  button->onClick.RemoveAllListeners();
  // Invoking with no listeners left is allowed and does nothing.
  button->onClick.Invoke();
  EXPECT_EQ(calls.size(), 5u);
}

TEST_F(EventSystemTest, CopiedButtonHasNoListeners) {
  auto* button = ImageBox("btn", {0, 0}, {200, 200})->gameObject().AddComponent<Button>();
  button->onClick.AddListener([] {});
  GameObject* copy = Instantiate(button->gameObject(), &canvas->transform());
  // Listeners stay behind with the original, while the reference to the target graphic is
  // redirected to the copy's own image.
  EXPECT_EQ(copy->GetComponent<Button>()->onClick.listenerCount(), 0);
  EXPECT_EQ(copy->GetComponent<Button>()->targetGraphic.get(), copy->GetComponent<Image>());
}

TEST_F(EventSystemTest, SecondFingerIsIgnoredWithoutMultiTouch) {
  ImageBox("a", {-200, 0}, {100, 100})->gameObject().AddComponent<Recorder>();
  ImageBox("b", {200, 0}, {100, 100})->gameObject().AddComponent<Recorder>();
  Input::SetMultiTouchEnabled(false);
  Input::SimulatePointerDown(Screen({-200, 0}), 0);
  // Pressed in the same frame as finger 0, this one is dropped entirely: it is not counted as a
  // touch and sends no events.
  Input::SimulatePointerDown(Screen({200, 0}), 1);
  Frame();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(events, (V{"a.enter", "a.down"}));
  Input::SetMultiTouchEnabled(true);
  // The earlier press was not saved up, so finger 1 has to press again once several touches are
  // allowed. Finger 0 is still down, which makes two.
  Input::SimulatePointerDown(Screen({200, 0}), 1);
  Frame();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(events.back(), "b.down");
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// Takes presses and clicks but no drags.
struct Clicker : UIBehaviour, IPointerDownHandler, IPointerClickHandler {
  void OnPointerDown(PointerEventData&) override { g_events->push_back(gameObject().name() + ".down"); }
  void OnPointerClick(PointerEventData&) override { g_events->push_back(gameObject().name() + ".click"); }
};

TEST_F(EventSystemTest, ReleaseOverAnotherObjectDoesNotClick) {
  ImageBox("a", {-200, 0}, {100, 100})->gameObject().AddComponent<Clicker>();
  ImageBox("b", {200, 0}, {100, 100})->gameObject().AddComponent<Clicker>();
  Input::SimulatePointerDown(Screen({-200, 0}));
  Frame();
  Input::SimulatePointerMove(Screen({200, 0}));
  Frame();
  Input::SimulatePointerUp(Screen({200, 0}));
  Frame();
  // Unlike the earlier test with Recorder, no drag can begin here because Clicker has no drag
  // handlers. The click is missing only because the release was over "b" while the press had gone
  // to "a".
  EXPECT_EQ(events, (V{"a.down"}));
}

}  // namespace
}  // namespace ui_test
