#pragma once
// Shows a toggle's on or off graphic, following the toggle on the same object.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"

class UniversalToggle : public engine::Component {
 public:
  engine::Ref<engine::Graphic> On;
  engine::Ref<engine::Graphic> Off;
  engine::Ref<engine::Toggle> toggleSelf;
  ENGINE_FIELDS(UniversalToggle, On, Off)

  void Awake() override;
  void Start() override;

 private:
  void Show(bool isOn);
};
