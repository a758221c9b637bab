/*
 * Keeps a switch's on state, its graphic and its group in step. Clicks, submits and the public
 * setters all end in Toggle::Set, which writes isOn_ before it asks the group, so the group's scan
 * already sees the new value. The group turns other toggles off through those same setters.
 * OnEnable and SetGroup enter a toggle in the group's list, and OnDisable takes it out.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/assets/component_registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Toggle);
ENGINE_REGISTER_COMPONENT(ToggleGroup);

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_ = group;
  if (group && IsActive()) group->RegisterToggle(*this);
  if (group && isOn_ && IsActive()) group->NotifyToggleOn(*this);
}

void Toggle::Start() {
  ShowGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  isOn_ = value;
  if (ToggleGroup* g = group_.get(); g && IsActive()) {
    // Switching off the only toggle that is on is undone here unless the group allows it: isOn_ is
    // already false, AnyTogglesOn finds none, and it goes back to true. When B comes on while A is
    // on, A's own Set(false) finds B on, so A stays off.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get())
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, toggleTransition == ToggleTransition::None ? 0 : 0.1f, true);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
  InternalToggle();
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  auto& list = toggles_.value;
  if (std::find(list.begin(), list.end(), Ref<Toggle>(&toggle)) == list.end()) list.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase(toggles_.value, Ref<Toggle>(&toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  for (auto& ref : toggles_.value) {
    Toggle* t = ref.get();
    if (!t || t == &toggle) continue;
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.value.begin(), toggles_.value.end(),
                     [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& ref : toggles_.value)
    if (Toggle* t = ref.get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Set would turn the last toggle back on while this is false, so it is true during the loop and
  // restored after.
  bool old = allowSwitchOff;
  allowSwitchOff = true;
  for (auto& ref : toggles_.value)
    if (Toggle* t = ref.get()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  // Empty references go first because front() is dereferenced below.
  std::erase_if(toggles_.value, [](const Ref<Toggle>& t) { return !t; });
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.value.empty()) toggles_.value.front()->SetIsOn(true);
  // Several on (set in a template): the first stays on.
  auto on = ActiveToggles();
  // With A off and B and C on, the list is {B, C} and only C goes off.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOnWithoutNotify(false);
}

}  // namespace engine
