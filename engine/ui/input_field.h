#pragma once
// A one-line (or multi-line) text entry. A click focuses it; while focused, typed characters
// (Input::inputString) are checked against the content type and the character limit and
// appended, Backspace deletes, Return ends a single-line edit and Escape ends any edit. Each
// change of the text runs onValueChanged; the end of an edit runs onEndEdit. The text
// component shows the text (asterisks for passwords and pins); the placeholder shows while
// the text is empty.
#include <functional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // 0: no limit
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  std::string asteriskChar = "*";
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
  // For Custom content: returns the character to insert, or 0 to refuse it.
  std::function<char32_t(const std::string& text, int position, char32_t c)> onValidateInput;

  template <class V>
  static void VisitFields(V& v) {
    Selectable::VisitFields(v);
    v("textComponent", &InputField::textComponent);
    v("placeholder", &InputField::placeholder);
    v("characterLimit", &InputField::characterLimit);
    v("contentType", &InputField::contentType);
    v("lineType", &InputField::lineType);
    v("readOnly", &InputField::readOnly);
    v("text", &InputField::text_);
  }

  const std::string& text() const { return text_; }
  // Sets the text, keeping only what the content type and the limit allow.
  void SetText(const std::string& value) { Assign(value, true); }
  void SetTextWithoutNotify(const std::string& value) { Assign(value, false); }
  bool isFocused() const { return focused_.value; }
  bool multiLine() const { return lineType != LineType::SingleLine; }

  void ActivateInputField();
  void DeactivateInputField();
  // Types characters as a user would while focused (each one checked).
  void Type(const std::string& utf8);
  // What a user does to replace the text: focus, clear, type it, end the edit.
  void EnterText(const std::string& utf8);

  void Start() override { UpdateLabel(); }
  void Update() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;

 private:
  void Assign(const std::string& value, bool notify);
  // The character to insert at the end of `current`, or 0.
  char32_t Validate(const std::u32string& current, char32_t c) const;
  void Backspace();
  void UpdateLabel();
  std::string text_;
  Transient<bool> focused_;
};

}  // namespace engine
