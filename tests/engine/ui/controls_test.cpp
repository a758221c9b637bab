/*
 * Builds toggles, sliders, an input field and a dropdown on a test canvas, works them with
 * simulated pointer, text and key input, and checks their state and what they report. Listeners
 * push each reported value into a local vector, so the checks cover the number and order of
 * reports as well as the values. Events sent straight through Input are followed by Frame() before
 * their effect is read. Positions are measured from the centre of the canvas, so expected values
 * can be worked out from the sizes of the boxes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class ControlsTest : public UITest {};

TEST_F(ControlsTest, ToggleClickFlipsAndReports) {
  Image* img = ImageBox("t", {0, 0}, {100, 100});
  Image* check = ImageBox("check", {0, 0}, {50, 50}, img->rectTransform());
  // The check mark covers the point being tapped. With its raycasts off, the hit falls on the
  // image that carries the toggle.
  check->raycastTarget = false;
  auto* toggle = img->gameObject().AddComponent<Toggle>();
  toggle->graphic = check;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Tap(Screen({0, 0}));
  Tap(Screen({0, 0}));
  // A new toggle starts on, so the first tap reports false and the second true.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen.size(), 2u);
  // The silent setter skips the listeners but still updates the check mark, and does so without
  // waiting for a frame.
  EXPECT_FLOAT_EQ(check->renderTint().a, 0);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
  auto* groupObject = Box("group", {0, 0}, {10, 10});
  auto* group = groupObject->gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto* t = ImageBox("t" + std::to_string(i), {-300.0f + 300 * i, 0}, {100, 100})
                  ->gameObject()
                  .AddComponent<Toggle>();
    // Toggles start on, so each is switched off before it joins; the group then finds none on and
    // has to pick one itself.
    t->SetIsOnWithoutNotify(false);
    t->SetGroup(group);
    toggles.push_back(t);
  }
  Frame();  // the group's start switches the first one on
  EXPECT_TRUE(toggles[0]->isOn());
  Tap(Screen({300, 0}));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  Tap(Screen({300, 0}));  // the one that is on stays on
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
  // The same tap that left the toggle on above now switches it off, leaving the group with none
  // on.
  group->allowSwitchOff = true;
  Tap(Screen({300, 0}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerAndReportsChanges) {
  RectTransform* bar = Box("slider", {0, 0}, {400, 40});
  bar->gameObject().AddComponent<Image>();
  RectTransform* fillArea = Box("fill area", {0, 0}, {0, 0}, bar);
  // Anchors at opposite corners stretch the area over the whole bar, so the right anchor of the
  // fill directly shows the slider's normalized value.
  fillArea->anchorMin = {0, 0};
  fillArea->anchorMax = {1, 1};
  RectTransform* fill = Box("fill", {0, 0}, {0, 0}, fillArea);
  auto* slider = bar->gameObject().AddComponent<Slider>();
  slider->fillRect = fill;
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // The bar spans x from -200 to 200. A press at -100 gives (-100 + 200) / 400 = 0.25, or 2.5 of
  // 10; 100 gives 7.5; 300 would be 1.25 and is held at the maximum of 10.
  Input::SimulatePointerDown(Screen({-100, 0}));  // a quarter of the way
  Frame();
  Input::SimulatePointerMove(Screen({100, 0}));
  Frame();
  Input::SimulatePointerMove(Screen({300, 0}));  // past the end
  Frame();
  Input::SimulatePointerUp(Screen({300, 0}));
  Frame();
  // Releasing where the pointer already was adds no fourth report.
  EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10}));
  EXPECT_EQ(fill->anchorMax, Vector2(1, 1));
  slider->wholeNumbers = true;
  // Whole numbers round 3.4 to 3, and the fill follows the rounded value, 3 / 10 = 0.3.
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
  EXPECT_EQ(fill->anchorMax, Vector2(0.3f, 1));
  slider->SetValueWithoutNotify(5);
  // Three reports from the drag and one from SetValue; the silent setter adds none.
  EXPECT_EQ(values.size(), 4u);
}

TEST_F(ControlsTest, InputFieldChecksContentAndLimit) {
  Image* box = ImageBox("field", {0, 0}, {400, 60});
  Text* label = Box("Text", {0, 0}, {400, 60}, box->rectTransform())->gameObject().AddComponent<Text>();
  label->raycastTarget = false;
  Image* hint = ImageBox("Placeholder", {0, 0}, {400, 60}, box->rectTransform());
  hint->raycastTarget = false;
  auto* field = box->gameObject().AddComponent<InputField>();
  field->textComponent = label;
  field->placeholder = hint;
  field->contentType = InputField::ContentType::IntegerNumber;
  field->characterLimit = 4;
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
  Tap(Screen({0, 0}));
  EXPECT_TRUE(field->isFocused());
  // The leading minus, 1, 2 and 3 are taken. The letter is dropped, as is the second minus, which
  // is not at the start; 4 and 5 come after the limit of four characters is reached.
  Input::SimulateText("-1a2-345");
  Frame();
  EXPECT_EQ(field->text(), "-123");
  EXPECT_EQ(label->text, "-123");
  EXPECT_FALSE(hint->enabled());
  Input::SimulateKeyDown(KeyCode::Backspace);
  Frame();
  EXPECT_EQ(field->text(), "-12");
  Input::SimulateKeyDown(KeyCode::Return);
  Frame();
  EXPECT_FALSE(field->isFocused());
  // Text that arrives in one frame is reported as one change, not one per character.
  EXPECT_EQ(changes, (std::vector<std::string>{"-123", "-12"}));
  // The end of editing is reported once, on Return, with the text as it stood after the backspace.
  EXPECT_EQ(ends, (std::vector<std::string>{"-12"}));
  field->contentType = InputField::ContentType::Password;
  // EnterText works without a tap to focus the field and also reports the end of editing. The
  // label shows one asterisk per character while listeners receive the real text.
  field->EnterText("ab");
  EXPECT_EQ(label->text, "**");
  EXPECT_EQ(ends.back(), "ab");
  field->SetText("");
  EXPECT_TRUE(hint->enabled());
}

TEST_F(ControlsTest, DropdownListChoosesAnOption) {
  Image* box = ImageBox("dropdown", {0, 0}, {300, 60});
  Text* caption = Box("Label", {0, 0}, {300, 60}, box->rectTransform())->gameObject().AddComponent<Text>();
  caption->raycastTarget = false;
  RectTransform* tmpl = Box("Template", {0, -200}, {300, 300}, box->rectTransform());
  RectTransform* item = Box("Item", {0, 120}, {300, 60}, tmpl);
  item->gameObject().AddComponent<Image>();
  item->gameObject().AddComponent<Toggle>();
  Text* itemLabel = Box("Item Label", {0, 0}, {300, 60}, item)->gameObject().AddComponent<Text>();
  itemLabel->raycastTarget = false;
  // The template only serves as the pattern for the list, so it stays inactive and the closed
  // dropdown shows no list of its own.
  tmpl->gameObject().SetActive(false);
  auto* dropdown = box->gameObject().AddComponent<Dropdown>();
  dropdown->templateRect = tmpl;
  dropdown->captionText = caption;
  dropdown->itemText = itemLabel;
  dropdown->AddOptions({"English", "Deutsch", "Español"});
  // Adding options refreshes the caption at once with the option at index 0, with no frame in
  // between.
  EXPECT_EQ(caption->text, "English");
  std::vector<int> chosen;
  dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
  Tap(Screen({0, 0}));
  // Fatal on failure, as the next tap only makes sense with the list open.
  ASSERT_TRUE(dropdown->IsExpanded());
  // Items stand 60 apart from the template item's place (list centre -200, item at +120).
  Tap(Screen({0, -200 + 120 - 60}));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(caption->text, "Deutsch");
  Tap(Screen({0, 0}));
  Tap(Screen({400, 800}));  // outside the list: the blocker closes it
  EXPECT_FALSE(dropdown->IsExpanded());
  // Closing through the blocker picks nothing, so no further report arrives.
  EXPECT_EQ(chosen.size(), 1u);

  // A value past the options names none: the owner's caption stays, and each option is a change.
  dropdown->SetValueWithoutNotify(5);
  caption->text = "(none)";
  dropdown->RefreshShownValue();
  // With three options the valid indices are 0 to 2, yet 5 is kept as it is and not clamped.
  EXPECT_EQ(dropdown->value(), 5);
  EXPECT_EQ(caption->text, "(none)");
  Tap(Screen({0, 0}));
  Tap(Screen({0, -200 + 120 - 120}));
  // The third option sits two steps of 60 below the first, at y = -200, and reports index 2.
  EXPECT_EQ(chosen, (std::vector<int>{1, 2}));
  EXPECT_EQ(caption->text, "Español");
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

TEST_F(ControlsTest, GrabbingTheHandleDoesNotMoveTheValue) {
  RectTransform* bar = Box("slider", {0, 0}, {400, 40});
  bar->gameObject().AddComponent<Image>();
  RectTransform* area = Box("handle area", {0, 0}, {0, 0}, bar);
  area->anchorMin = {0, 0};
  area->anchorMax = {1, 1};
  RectTransform* handle = Box("handle", {0, 0}, {40, 40}, area);
  // The handle's image takes no hits, so the press lands on the bar, although the point lies
  // inside the handle's rectangle.
  handle->gameObject().AddComponent<Image>()->raycastTarget = false;
  auto* slider = bar->gameObject().AddComponent<Slider>();
  slider->handleRect = handle;
  slider->SetValue(0.5f);  // handle at the centre
  // The listener is added after the starting value is set, so the vector holds only what the
  // pointer causes.
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // The handle is 40 wide and centred on 0, so x = 10 lies on it. The grab offset of 10 is kept
  // during the drag: at 110 the handle's centre is at 100, and (100 + 200) / 400 = 0.75. Without
  // the offset the value would be 0.775.
  Input::SimulatePointerDown(Screen({10, 0}));  // on the handle, right of its centre
  Frame();
  EXPECT_TRUE(values.empty());
  Input::SimulatePointerMove(Screen({110, 0}));
  Frame();
  EXPECT_EQ(values, (std::vector<float>{0.75f}));
}

}  // namespace
}  // namespace ui_test
