#pragma once
// A screen's button that runs the callback handed over when the screen was opened.
#include <functional>

#include "engine/ui/button.h"
#include "game/core/i_adaptive_event.h"

class UICallBack : public IAdaptiveEvent {
 public:
  engine::Ref<engine::Button> btnCallback;
  std::function<void()> callback;
  ENGINE_FIELDS(UICallBack, btnCallback)

  void Start() override;
  void OnEnable() override;
  void Adaptive(engine::GameObject& obj) override;
};
