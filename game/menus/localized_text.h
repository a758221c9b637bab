#pragma once
// A template text in the interface language, following a language switch at once. It shows
// either a row of the localised text table (`textId`) or one of the game's own screen texts
// (`textKey`, which wins when set); "{0}" in a screen text is replaced by `value` ("Day {0}").
// A label that shows none of its texts (in any language) has been written by its screen's code
// ("???", a number) and is left alone; so the template gives each label its English text.
#include <string>

#include "engine/core/component.h"

class LocalizedText : public engine::Component {
 public:
  double textId = 0;    // the LanguageTable row
  std::string textKey;  // a ScreenTexts key
  std::string value;    // fills "{0}" of the screen text
  ENGINE_FIELDS(LocalizedText, textId, textKey, value)

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  // The text this label shows in a language index.
  std::string TextIn(int language) const;

 private:
  bool ShowsOwnText(const std::string& text) const;
};
