/*
 * Keeps configuration apart from run-time state: colours, sprites, transition and target are
 * listed in ENGINE_FIELDS, while the pressed, inside and selected flags live in a Transient State
 * outside that list. The event handlers update the flags, and EvaluateAndTransition turns them
 * into a SelectionState for DoStateTransition, the hook for showing states differently. A derived
 * control that overrides a handler or OnEnable must call the base version too, or the flags and
 * the shown state drift apart.
 */
#pragma once
// Base of the controls (button, toggle, slider, drop-down, input field): interactable or not,
// with a visual state (normal, highlighted, pressed, selected, disabled) shown through an
// optional transition on its target graphic. Input groups above it that are not
// interactable make it non-interactable too.
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/transient.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Image;

// Tints for the ColorTint transition. fadeDuration applies only to transitions that are not
// instant.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
  ENGINE_FIELDS(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
                colorMultiplier, fadeDuration)
};

// Has no normal sprite because Normal clears the override instead.
struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
  ENGINE_FIELDS(SpriteState, highlightedSprite, pressedSprite, selectedSprite, disabledSprite)
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  // The base DoStateTransition acts on ColorTint and SpriteSwap only.
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Ref<Graphic> targetGraphic;
  ENGINE_FIELDS(Selectable, interactable, transition, colors, spriteState, targetGraphic)

  // Interactable itself and under input groups that allow interaction.
  bool IsInteractable() const;
  void SetInteractable(bool value);
  // Null when the target graphic is missing or is not an Image.
  Image* image() const;
  SelectionState currentSelectionState() const;
  // Needs both flags, so dragging off the control releases its pressed look and dragging back
  // restores it without a new press.
  bool IsPressed() const { return state_->pressed && state_->inside; }
  // Tells only that the pointer is inside; the shown state may still be Pressed, Selected or
  // Disabled.
  bool IsHighlighted() const { return state_->inside; }
  void Select();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;

 protected:
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant = false);

 private:
  struct State {
    bool pressed = false;
    bool inside = false;
    bool selected = false;
  };
  Transient<State> state_;
};

}  // namespace engine
