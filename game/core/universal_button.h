#pragma once
// The screens' button: every click also plays the click sound.
#include "engine/ui/button.h"

class UniversalButton : public engine::Button {
 public:
  void Awake() override;
};
