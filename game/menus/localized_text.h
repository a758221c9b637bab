#pragma once
// A template text that shows one row of the localised text table in the interface language,
// and follows a language switch at once.
#include "engine/core/component.h"

class LocalizedText : public engine::Component {
 public:
  double textId = 0;  // the LanguageTable row
  ENGINE_FIELDS(LocalizedText, textId)
  bool WantsFrameUpdates() const override { return false; }

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
};
