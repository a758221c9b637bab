#pragma once
// Forwards the pointer and drag events of its object to replaceable callbacks. One global
// filter, shared by every listener, can turn clicks away (down and up still reach onDown
// and onUp).
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/event_handlers.h"

class UGUIEventListener : public engine::Component,
                          public engine::IPointerClickHandler,
                          public engine::IPointerDownHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerUpHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
 public:
  using VoidDelegate = std::function<void(engine::PointerEventData&)>;

  VoidDelegate onClick, onDown, onEnter, onExit, onUp;
  // Kept for callers that set them; no event fires them.
  VoidDelegate onSelect, onUpdateSelect;
  VoidDelegate onStartDrag, onDrag, onEndDrag;

  // When set and false for a click, the click is dropped.
  static std::function<bool(engine::PointerEventData&)> ClickListenerHandle;

  // The listener on the object, added when it has none.
  static UGUIEventListener* Get(engine::GameObject& go);
  void SetEventNil() { onClick = nullptr; }
  // Runs a timed sequence on this component (callers that have no component of their own).
  void RunSequence(const std::string& name, engine::Sequence sequence);

  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override { Fire(onDown, e); }
  void OnPointerEnter(engine::PointerEventData& e) override { Fire(onEnter, e); }
  void OnPointerExit(engine::PointerEventData& e) override { Fire(onExit, e); }
  void OnPointerUp(engine::PointerEventData& e) override { Fire(onUp, e); }
  void OnBeginDrag(engine::PointerEventData& e) override { Fire(onStartDrag, e); }
  void OnDrag(engine::PointerEventData& e) override { Fire(onDrag, e); }
  void OnEndDrag(engine::PointerEventData& e) override { Fire(onEndDrag, e); }

 private:
  static void Fire(const VoidDelegate& callback, engine::PointerEventData& e) {
    if (callback) callback(e);
  }
};
