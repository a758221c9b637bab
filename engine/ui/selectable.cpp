/*
 * Reduces pointer and selection events to three flags (pressed, inside, selected) and works out
 * the visual state from them whenever it is needed, so no separate state can go stale. Each
 * handler changes its flag first and then calls EvaluateAndTransition, which hands the derived
 * state to the virtual DoStateTransition. Selection is owned by the EventSystem: Select only
 * requests it, and the flag is set when OnSelect arrives.
 */
#include "engine/ui/selectable.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Selectable);

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetInteractable(bool value) {
  if (interactable == value) return;
  interactable = value;
  // A control that stops being interactable gives up the selection before its new look is
  // evaluated.
  if (!interactable && EventSystem::current().currentSelectedGameObject() == &gameObject())
    EventSystem::current().SetSelectedGameObject(nullptr);
  EvaluateAndTransition(true);
}

Image* Selectable::image() const {
  return dynamic_cast<Image*>(targetGraphic.get());
}

// The order of the tests is the priority. A selected control held down with the pointer inside is
// Pressed; if the pointer leaves while still held, IsPressed() turns false and it falls back to
// Selected.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (state_->selected) return SelectionState::Selected;
  if (state_->inside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (!IsActive() || !IsInteractable()) return;
  EventSystem::current().SetSelectedGameObject(&gameObject());
}

void Selectable::Awake() {
  // A target that is already set is kept; otherwise the object's own graphic is used.
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  // Without this reset, a control disabled in mid-press would come back still pressed. The
  // transition is called directly so that it does not depend on IsActive().
  state_.value = {};
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when not interactable: Disabled outranks it in currentSelectionState().
  state_->pressed = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  state_->pressed = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  state_->inside = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  state_->inside = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  state_->selected = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  state_->selected = false;
  EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition(bool instant) {
  if (!IsActive()) return;
  DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  switch (transition) {
    case Transition::ColorTint: {
      Color c = colors.normalColor;
      switch (state) {
        case SelectionState::Highlighted:
          c = colors.highlightedColor;
          break;
        case SelectionState::Pressed:
          c = colors.pressedColor;
          break;
        case SelectionState::Selected:
          c = colors.selectedColor;
          break;
        case SelectionState::Disabled:
          c = colors.disabledColor;
          break;
        default:
          break;
      }
      // The multiplier scales alpha as well: a disabled alpha of 0.5 with a multiplier of 2 fades
      // to 1.
      float m = colors.colorMultiplier;
      g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, instant ? 0 : colors.fadeDuration, true, true);
      break;
    }
    case Transition::SpriteSwap: {
      Image* img = image();
      if (!img) break;
      std::shared_ptr<Sprite> s;
      switch (state) {
        case SelectionState::Highlighted:
          s = spriteState.highlightedSprite;
          break;
        case SelectionState::Pressed:
          s = spriteState.pressedSprite;
          break;
        case SelectionState::Selected:
          s = spriteState.selectedSprite;
          break;
        case SelectionState::Disabled:
          s = spriteState.disabledSprite;
          break;
        default:
          break;
      }
      // For Normal, or a state with no sprite assigned, s is null and the previous state's
      // override is removed.
      img->overrideSprite = s;
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
