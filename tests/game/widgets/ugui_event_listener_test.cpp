/*
 * Checks a component that forwards pointer events on its object to assignable callbacks, with one
 * static filter that can veto clicks for every listener. Most tests install callbacks that log a
 * word each, simulate input, and compare the log, so both the set of events and their order are
 * checked.
 */
#include "game/widgets/ugui_event_listener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;

class UGUIEventListenerTest : public ui_test::UITest {
 protected:
  void TearDown() override {
    // The filter is static and would outlive the test, dropping clicks in later ones.
    UGUIEventListener::ClickListenerHandle = nullptr;
    UITest::TearDown();
  }
  UGUIEventListener* MakeListener() {
    Image* image = ImageBox("Target", {0, 0}, {200, 200});
    UGUIEventListener* l = UGUIEventListener::Get(image->gameObject());
    // Makes a callback that logs one fixed word. It keeps only the pointer, which is enough
    // because the words are string literals.
    auto log = [this](const char* what) {
      return [this, what](PointerEventData&) { events.push_back(what); };
    };
    l->onClick = log("click");
    l->onDown = log("down");
    l->onUp = log("up");
    l->onStartDrag = log("begin");
    l->onDrag = log("drag");
    l->onEndDrag = log("end");
    Frame();
    return l;
  }
  std::vector<std::string> events;
};

TEST_F(UGUIEventListenerTest, GetAddsOneListenerAndReturnsItAfterwards) {
  GameObject* go = CreateUIObject("X", &canvas->transform());
  UGUIEventListener* first = UGUIEventListener::Get(*go);
  EXPECT_EQ(UGUIEventListener::Get(*go), first);
  EXPECT_EQ(go->GetComponents<UGUIEventListener>().size(), 1u);
}

TEST_F(UGUIEventListenerTest, ATapReportsDownUpAndClick) {
  MakeListener();
  Tap(Screen({0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UGUIEventListenerTest, TheGlobalFilterDropsClicksButNotDownAndUp) {
  MakeListener();
  UGUIEventListener::ClickListenerHandle = [](PointerEventData&) { return false; };
  Tap(Screen({0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UGUIEventListenerTest, DragsAreForwardedAndSetEventNilDropsTheClickCallback) {
  UGUIEventListener* l = MakeListener();
  Input::SimulatePointerDown(Screen({0, 0}));
  Frame();
  for (int i = 1; i <= 3; ++i) {
    Input::SimulatePointerMove(Screen({0, 30.0f * i}));
    Frame();
  }
  Input::SimulatePointerUp(Screen({0, 90}));
  Frame();
  // The first move both begins the drag and counts as a drag step. Up comes before end, and a
  // press that turned into a drag gives no click.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "end"}));
  events.clear();
  l->SetEventNil();
  Tap(Screen({0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
