/*
 * Binds the button once in Start but reads callback at each click, so a callback handed over by a
 * later opening takes effect.
 */
#include "game/core/ui_call_back.h"

#include "engine/assets/component_registry.h"

ENGINE_REGISTER_COMPONENT(UICallBack);

void UICallBack::Start() {
  if (!btnCallback) return;
  engine::Ref<UICallBack> self(this);
  btnCallback->onClick.AddListener([self] {
    if (self && self->callback) self->callback();
  });
}

void UICallBack::OnEnable() {
  Adaptive(gameObject());
}

void UICallBack::Adaptive(engine::GameObject& obj) {
  IAdaptiveEvent::Adaptive(obj);
}
