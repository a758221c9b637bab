#pragma once
// A push button that can be limited to one accepted press ever (touchOnce), or to one press
// per repeatInterval seconds of real time. A press that is turned away uses nothing up: the
// one press of a touchOnce button is spent only when it fires, and the very first press
// fires whatever the interval.
#include "engine/sequence/sequence.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

class QrlButton : public engine::Selectable,
                  public engine::IPointerClickHandler,
                  public engine::ISubmitHandler {
 public:
  using ButtonClickedEvent = engine::UIEvent<>;

  bool touchOnce = false;
  float repeatInterval = 0;
  ENGINE_FIELDS_WITH_BASE(QrlButton, engine::Selectable, touchOnce, repeatInterval)

  ButtonClickedEvent& onClick() { return m_OnClick; }
  // Real time of the last accepted press, and whether none has been accepted yet.
  float curTime = 0;
  bool isFirst = true;

  // Fires onClick when the button is active, interactable and the press is allowed.
  void Press();
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnSubmit(engine::BaseEventData& e) override;

 private:
  engine::Sequence OnFinishSubmit();
  ButtonClickedEvent m_OnClick;
};
