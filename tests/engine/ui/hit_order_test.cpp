// The hit tests keep the order of the graphics between calls: every change it depends on must
// reach the very next hit test, with no frame in between.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Under the centre of the screen, back to front: a nested canvas's graphic, "back", "front"
// an inactive "hidden" and an "empty" object with no graphic on the main canvas; a pop-up canvas
// behind the main one.
struct Scene {
  GameObject* mainCanvas;
  Canvas* nestedCanvas;
  Canvas* popCanvas;
  Image* back;
  Image* front;
  Image* hidden;
  RectTransform* empty;
};

struct Change {
  const char* name;
  std::function<void(Scene&)> apply;
  const char* topmostAfter;  // nullptr: nothing is hit
};
void PrintTo(const Change& change, std::ostream* os) {
  *os << change.name;
}

class HitOrderTest : public UITest, public ::testing::WithParamInterface<Change> {
 protected:
  Image* Add(const std::string& name, Vector2 size, Transform* parent = nullptr) {
    return ImageBox(name, {0, 0}, size, parent);
  }
  std::string Topmost() {
    GameObject* hit = EventSystem::current().RaycastFirst(Screen({0, 0})).gameObject.get();
    return hit ? hit->name() : "(nothing)";
  }
};

TEST_P(HitOrderTest, TheNextHitTestSeesTheChange) {
  GameObject* pop = CreateCanvasObject("Pop", -1);
  Add("onPop", {100, 100}, &pop->transform());
  RectTransform* nested = Box("Nested", {0, 0}, {300, 300});
  Add("onNested", {100, 100}, nested);
  Scene scene{canvas,
              nested->gameObject().AddComponent<Canvas>(),
              pop->GetComponent<Canvas>(),
              Add("back", {400, 400}),
              Add("front", {200, 200}),
              Add("hidden", {100, 100}),
              Box("empty", {0, 0}, {50, 50})};
  scene.hidden->gameObject().SetActive(false);
  Frame();
  ASSERT_EQ(Topmost(), "front");  // the order is worked out and kept

  GetParam().apply(scene);
  EXPECT_EQ(Topmost(), GetParam().topmostAfter ? GetParam().topmostAfter : "(nothing)");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HitOrderTest,
    ::testing::Values(
        Change{"SiblingOrder", [](Scene& s) { s.front->transform().SetAsFirstSibling(); }, "back"},
        Change{"Reparent", [](Scene& s) { s.back->transform().SetParent(&s.front->transform()); }, "back"},
        Change{"Deactivation", [](Scene& s) { s.front->gameObject().SetActive(false); }, "back"},
        Change{"Activation", [](Scene& s) { s.hidden->gameObject().SetActive(true); }, "hidden"},
        Change{"NewGraphic", [](Scene& s) { s.empty->gameObject().AddComponent<Image>(); }, "empty"},
        Change{"NewObject",
               [](Scene& s) {
                 GameObject* o = CreateUIObject("new", &s.mainCanvas->transform());
                 static_cast<RectTransform*>(&o->transform())->sizeDelta = {50, 50};
                 o->AddComponent<Image>();
               },
               "new"},
        Change{"GraphicDisabled", [](Scene& s) { s.front->SetEnabled(false); }, "back"},
        Change{"GraphicDestroyed", [](Scene& s) { DestroyImmediate(s.front); }, "back"},
        Change{"ObjectDestroyed", [](Scene& s) { DestroyImmediate(&s.front->gameObject()); }, "back"},
        Change{"SortingOrder", [](Scene& s) { s.popCanvas->sortingOrder = 1; }, "onPop"},
        Change{"OverrideSorting",
               [](Scene& s) {
                 s.nestedCanvas->overrideSorting = true;
                 s.nestedCanvas->sortingOrder = 1;
               },
               "onNested"},
        Change{"CanvasDisabled", [](Scene& s) { s.mainCanvas->GetComponent<Canvas>()->SetEnabled(false); },
               "onPop"},
        Change{"RaycasterDestroyed",
               [](Scene& s) { DestroyImmediate(s.mainCanvas->GetComponent<GraphicRaycaster>()); }, "onPop"},
        Change{"RaycasterAdded",
               [](Scene& s) {
                 s.mainCanvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
                 s.popCanvas->gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
                 s.nestedCanvas->gameObject().AddComponent<GraphicRaycaster>();
               },
               "onNested"}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
