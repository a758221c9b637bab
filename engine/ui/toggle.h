#pragma once
// A switch: a click flips isOn and runs onValueChanged with the new value; its graphic (the
// check mark) shows while on. In a ToggleGroup at most one toggle is on, and unless the
// group allows switching off, clicking the one that is on leaves it on.
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  template <class V>
  static void VisitFields(V& v) {
    Selectable::VisitFields(v);
    v("toggleTransition", &Toggle::toggleTransition);
    v("graphic", &Toggle::graphic);
    v("group", &Toggle::group_);
    v("isOn", &Toggle::isOn_);
  }

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();
  void InternalToggle();
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public UIBehaviour {
 public:
  bool allowSwitchOff = false;
  ENGINE_FIELDS(ToggleGroup, allowSwitchOff)

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Turns the others off when `toggle` came on.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  // Without allowSwitchOff, one toggle must be on: the first registered one is switched on.
  void EnsureValidState();
  void Start() override { EnsureValidState(); }

 private:
  Transient<std::vector<Ref<Toggle>>> toggles_;
};

}  // namespace engine
