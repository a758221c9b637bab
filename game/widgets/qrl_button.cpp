/*
 * Turns clicks and submit events into onClick calls through Press, which applies the limits. A
 * submit also shows the pressed look, and a sequence restores the current state after the fade.
 */
#include "game/widgets/qrl_button.h"

#include "engine/assets/component_registry.h"
#include "engine/core/time.h"

ENGINE_REGISTER_COMPONENT(QrlButton);

void QrlButton::Press() {
  if (!IsActive() || !IsInteractable()) return;
  if (touchOnce && !isFirst) return;
  auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
  // With an interval of 2 and a press accepted at 10, one at 11.5 is refused and one at 12 fires.
  if (!isFirst && now - curTime < repeatInterval) return;
  // Recorded before Invoke, so a handler that presses again meets the limits.
  isFirst = false;
  curTime = now;
  m_OnClick.Invoke();
}

void QrlButton::OnPointerClick(engine::PointerEventData& e) {
  if (e.button != engine::PointerEventData::InputButton::Left) return;
  Press();
}

void QrlButton::OnSubmit(engine::BaseEventData&) {
  Press();
  // The click handlers may have disabled the button in the meantime.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  engine::StartSequence(*this, "OnFinishSubmit", OnFinishSubmit());
}

engine::Sequence QrlButton::OnFinishSubmit() {
  float elapsed = 0;
  while (elapsed < colors.fadeDuration) {
    co_await engine::NextFrame();
    // Unscaled time lets the fade end even while the game's time scale is zero.
    elapsed += engine::Time::unscaledDeltaTime();
  }
  DoStateTransition(currentSelectionState(), false);
}
