#pragma once
// The toast service: shows a short text on the toast screen for a few seconds.
#include <optional>
#include <string>

#include "engine/core/component.h"

class UITips;

class UITipsManager : public engine::Component {
 public:
  inline static engine::Ref<UITipsManager> Instance;
  engine::Ref<UITips> uiTips;

  void Awake() override;
  void ShowTips(const std::string& tips, float staryTime);
  // The toast screen registers itself when it first runs; a toast asked for before then is
  // shown now.
  void Register(UITips& tips);


 private:
  struct Pending {
    std::string text;
    float seconds;
  };
  std::optional<Pending> pending_;
  void Show(const std::string& tips, float staryTime);
};
