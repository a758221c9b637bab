#pragma once
// The hidden game-master entry: quick taps on an invisible area open a code dialog; a code the
// backend accepts switches game-master mode on for the process, after which a tap fires the
// toggle event at once.
#include <functional>

#include "engine/core/component.h"
#include "engine/ui/button.h"

class UIGMEntry;

class GMEntry : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;
  int clickcount = 0;
  float lastclick = 0;
  engine::Ref<UIGMEntry> uiGMEntry;  // the dialog template (kept inactive)
  ENGINE_FIELDS(GMEntry, btn, uiGMEntry)

  inline static bool isGMMode = false;

  // The toggle event: what game-master mode shows is wired by the scene.
  const std::function<void(bool)>& onCallback() const { return m_callbck; }
  void SetOnCallback(std::function<void(bool)> callback) { m_callbck = std::move(callback); }
  void Invoke(bool value) {
    if (m_callbck) m_callbck(value);
  }

  void Start() override;
  void OnTap();

 private:
  std::function<void(bool)> m_callbck;
};
