#pragma once
// A template text in the interface language, following a language switch at once. It shows
// either a row of the localised text table (`textId`) or one of the game's own screen texts
// (`textKey`, which wins when set); "{0}" in a screen text is replaced by `value` ("Day {0}").
// Once a screen's code has written a text of its own into the label, the label is the code's
// and a language switch leaves it alone.
#include <string>

#include "engine/core/component.h"

class LocalizedText : public engine::Component {
 public:
  double textId = 0;    // the LanguageTable row
  std::string textKey;  // a ScreenTexts key
  std::string value;    // fills "{0}" of the screen text
  ENGINE_FIELDS(LocalizedText, textId, textKey, value)
  bool WantsFrameUpdates() const override { return false; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  // The text this label shows in a language index.
  std::string TextIn(int language) const;

 private:
  std::string shown_;  // what this component last put into the label
};
