/*
 * Finds or adds the listener on an object, starts named sequences on it, and passes a click to
 * onClick once the shared filter agrees.
 */
#include "game/widgets/ugui_event_listener.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"

ENGINE_REGISTER_COMPONENT(UGUIEventListener);

std::function<bool(engine::PointerEventData&)> UGUIEventListener::ClickListenerHandle;

UGUIEventListener* UGUIEventListener::Get(engine::GameObject& go) {
  if (auto* listener = go.GetComponent<UGUIEventListener>()) return listener;
  return go.AddComponent<UGUIEventListener>();
}

void UGUIEventListener::RunSequence(const std::string& name, engine::Sequence sequence) {
  engine::StartSequence(*this, name, std::move(sequence));
}

void UGUIEventListener::OnPointerClick(engine::PointerEventData& e) {
  // The filter is tested before the call because invoking an empty std::function throws.
  if (ClickListenerHandle && !ClickListenerHandle(e)) return;
  Fire(onClick, e);
}
