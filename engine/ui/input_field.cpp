/*
 * Typed, pasted and assigned characters pass one by one through Validate, which judges them as an
 * append to the text accepted so far; there is no caret. Assign serves the setters and rebuilds
 * the text from nothing, while Type extends the current text and needs focus. Both then store
 * text_, refresh the label and run onValueChanged, in that order, so handlers find the label up to
 * date. focused_ marks an edit in progress, and DeactivateInputField closes it on Return, Escape,
 * deselection or disabling.
 */
#include "engine/ui/input_field.h"

#include <cwctype>

#include "engine/assets/component_registry.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(InputField);

namespace {

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Beyond ASCII the answer comes from iswalpha and so depends on the current C locale.
bool IsLetter(char32_t c) {
  return IsAsciiLetter(c) || (c > 127 && std::iswalpha(static_cast<wint_t>(c)));
}

}  // namespace

// Returns the character to append, possibly changed, or 0 to refuse it. The line break test comes
// before the switch, so it binds Custom fields too.
char32_t InputField::Validate(const std::u32string& cur, char32_t c) const {
  if (c == 0) return 0;
  if ((c == U'\n' || c == U'\r') && !multiLine()) return 0;
  size_t pos = cur.size();
  switch (contentType) {
    case ContentType::IntegerNumber:
      if (IsDigit(c)) return c;
      return (c == U'-' && pos == 0) ? c : 0;
    case ContentType::DecimalNumber:
      if (IsDigit(c)) return c;
      if (c == U'-' && pos == 0) return c;
      // Allows one point anywhere: "1.5.2" becomes "1.52". Unfinished numbers such as "-" or "."
      // pass, so readers of the text must expect them.
      if (c == U'.' && cur.find(U'.') == std::u32string::npos) return c;
      return 0;
    case ContentType::Pin:
      return IsDigit(c) ? c : 0;
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
    // Capitalises ASCII words and refuses leading or doubled spaces: "mary  ANN" becomes "Mary
    // Ann". Other letters keep their case.
    case ContentType::Name:
      if (IsLetter(c)) {
        bool wordStart = pos == 0 || cur[pos - 1] == U' ';
        if (IsAsciiLetter(c)) return wordStart ? std::towupper(c) : std::towlower(c);
        return c;
      }
      if (c == U' ' && pos > 0 && cur[pos - 1] != U' ') return c;
      if (c == U'\'' && pos > 0 && cur[pos - 1] != U'\'') return c;
      return 0;
    case ContentType::EmailAddress: {
      static const std::u32string allowed = U"!#$%&'*+-/=?^_`{|}~.";
      if (IsDigit(c) || IsAsciiLetter(c) || allowed.find(c) != std::u32string::npos) return c;
      if (c == U'@' && cur.find(U'@') == std::u32string::npos) return c;
      return 0;
    }
    case ContentType::Custom:
      // The position counts code points, not bytes of the UTF-8 text passed with it. With no
      // callback set, the character is accepted.
      return onValidateInput ? onValidateInput(EncodeUtf8(cur), static_cast<int>(pos), c) : c;
    default:
      return c;
  }
}

void InputField::Assign(const std::string& value, bool notify) {
  std::u32string out;
  for (char32_t c : DecodeUtf8(value)) {
    // Counts accepted characters, so refused ones use up none of the limit.
    if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
    if (char32_t ok = Validate(out, c)) out.push_back(ok);
  }
  std::string next = EncodeUtf8(out);
  if (next == text_) {
    UpdateLabel();
    return;
  }
  text_ = next;
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* t = textComponent.get()) {
    if (contentType == ContentType::Password || contentType == ContentType::Pin) {
      std::string masked;
      // One mask per code point, not per byte, so "é" shows a single asterisk.
      for (size_t i = 0, n = DecodeUtf8(text_).size(); i < n; ++i) masked += asteriskChar;
      t->text = masked;
    } else {
      t->text = text_;
    }
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable() || focused_.value) return;
  // Set before Select() so that a call coming back here meanwhile stops at the guard above.
  focused_.value = true;
  Select();
}

void InputField::DeactivateInputField() {
  if (!focused_.value) return;
  // Cleared before the event, so a handler that disables or deactivates the field does not end the
  // same edit twice.
  focused_.value = false;
  onEndEdit.Invoke(text_);
}

void InputField::Type(const std::string& utf8) {
  if (!focused_.value || readOnly) return;
  std::u32string cur = DecodeUtf8(text_);
  bool changed = false;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (c == U'\b') {
      if (!cur.empty()) cur.pop_back(), changed = true;
      continue;
    }
    // Stricter than Validate: a MultiLineSubmit field can be assigned line breaks but not typed
    // ones.
    if ((c == U'\n' || c == U'\r') && lineType != LineType::MultiLineNewline) continue;
    // Skips rather than stops, so a later backspace still counts: with limit 3, "abc" plus "d\be"
    // gives "abe".
    if (characterLimit > 0 && static_cast<int>(cur.size()) >= characterLimit) continue;
    if (char32_t ok = Validate(cur, c)) {
      cur.push_back(ok);
      changed = true;
    }
  }
  if (!changed) return;
  text_ = EncodeUtf8(cur);
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

// Does nothing if the field cannot take focus. A read-only field keeps its text but still runs
// onEndEdit. Replacing text can run onValueChanged twice, first with the empty string.
void InputField::EnterText(const std::string& utf8) {
  ActivateInputField();
  if (!focused_.value) return;
  if (!readOnly && !text_.empty()) {
    text_.clear();
    UpdateLabel();
    onValueChanged.Invoke(text_);
  }
  Type(utf8);
  DeactivateInputField();
}

void InputField::Backspace() {
  Type("\b");
}

void InputField::Update() {
  if (!focused_.value) return;
  // Typed text goes in before Return is examined, so characters from the same frame reach
  // onEndEdit.
  if (!Input::inputString().empty()) Type(Input::inputString());
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
  if (enter && lineType == LineType::MultiLineNewline && !readOnly) Type("\n");
  if ((enter && lineType != LineType::MultiLineNewline) || Input::GetKeyDown(KeyCode::Escape))
    DeactivateInputField();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
  if (!focused_.value) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

}  // namespace engine
