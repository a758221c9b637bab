/*
 * Binds the button once in Start to whatever callback is held when the click comes; an empty one
 * makes the click do nothing.
 */
#include "game/core/ui_call_back.h"

#include "engine/assets/component_registry.h"
#include "game/core/screen_buttons.h"

ENGINE_REGISTER_COMPONENT(UICallBack);

void UICallBack::Start() {
  screen_buttons::OnClick(btnCallback, this, [](UICallBack& screen) {
    if (screen.callback) screen.callback();
  });
}

void UICallBack::OnEnable() {
  Adaptive(gameObject());
}

void UICallBack::Adaptive(engine::GameObject& obj) {
  IAdaptiveEvent::Adaptive(obj);
}
