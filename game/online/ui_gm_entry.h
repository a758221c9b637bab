#pragma once
// The game-master code dialog: sends the typed code to the backend's check; the first answer
// switches game-master mode on (when accepted), fires the opener's toggle event and closes the
// dialog. The background swallows taps and nothing else closes it, so a failed request leaves the
// dialog open for another try.
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

class GMEntry;

class UIGMEntry : public engine::Component {
 public:
  engine::Ref<engine::Text> titleText, submitText, taptoclose;
  engine::Ref<engine::InputField> input;
  engine::Ref<engine::Button> mask, submitBtn;
  engine::Ref<GMEntry> gmEntry;

  void Awake() override;
  void Start() override;
  void Submit();
  void OnAnswer(bool accepted);
};
