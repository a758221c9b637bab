#pragma once
// A panel that hides itself 3 seconds after each showing.
#include "engine/core/component.h"

class TipsPanel : public engine::Component {
 public:
  void OnEnable() override;
  void HideThisPanel();
};
