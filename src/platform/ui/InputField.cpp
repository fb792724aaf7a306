/*
 * Holds a UTF-8 text that is edited at its end by the input system's text and key signals. The
 * signals stay connected from Awake to OnDestroy, so Type and Key first check _focused.
 * ActivateInputField takes the text focus, and Update notices when another object has it and ends
 * the edit through DeactivateInputField. Changes to the text are shown by Refresh before
 * onValueChanged is raised.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Label.h"

namespace kb {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
size_t SequenceLength(const std::string& s, size_t i) {
  auto b = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
  // continuation byte matches no case and gives 0.
  size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
  // Lead bytes 0xC0 and 0xC1 could only encode values below 0x80, which fit in one byte.
  if (n == 2 && b < 0xc2) return 0;  // overlong
  return n;
}

// Keeps whole, valid characters that are not control characters, at most `limit` (0: all).
std::string Clean(const std::string& s, int limit, int already) {
  std::string out;
  // Counting starts from the characters already in the field: with a limit of 10 and 8 present, 2
  // more are taken.
  int count = already;
  for (size_t i = 0; i < s.size();) {
    size_t n = SequenceLength(s, i);
    if (n == 0) {
      // Skipping a single byte lets decoding resume at the next valid character.
      ++i;
      continue;
    }
    auto b = static_cast<unsigned char>(s[i]);
    bool control = n == 1 && (b < 0x20 || b == 0x7f);
    if (!control) {
      if (limit > 0 && count >= limit) break;
      out.append(s, i, n);
      ++count;
    }
    i += n;
  }
  return out;
}

}  // namespace

int InputField::CharacterCount(const std::string& utf8) {
  int n = 0;
  // Continuation bytes (10xxxxxx) are left out, so a three-byte character counts once.
  for (unsigned char c : utf8)
    if ((c >> 6) != 0x2) ++n;
  return n;
}

void InputField::Awake() {
  Selectable::Awake();
  auto& input = GetEngine().System<InputSystem>();
  _textHandle = input.TextInput.Connect([this](const std::string& t) { Type(t); });
  _keyHandle = input.KeyDown.Connect([this](InputKey k) { Key(k); });
}

// The connected handlers capture this, so they must be disconnected before the object goes away.
void InputField::OnDestroy() {
  if (auto* input = GetEngine().FindSystem<InputSystem>()) {
    input->TextInput.Disconnect(_textHandle);
    input->KeyDown.Disconnect(_keyHandle);
    if (input->TextFocus() == this) input->SetTextFocus(nullptr);
  }
}

void InputField::SetTextComponent(Label* label) {
  _label.Reset(label);
  Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
  _placeholder.Reset(g);
  Refresh();
}

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = limit < 0 ? 0 : limit;
  // Cuts the present text to the new limit; onValueChanged is raised only if that shortens it.
  SetText(_text);
}

void InputField::SetText(const std::string& text) {
  std::string clean = Clean(text, _characterLimit, 0);
  // Stopping here also keeps a handler that sets the same text again from looping.
  if (clean == _text) return;
  _text = std::move(clean);
  Refresh();
  onValueChanged.Emit(_text);
}

void InputField::ActivateInputField() {
  if (_readOnly || !IsInteractable()) return;
  _focused = true;
  // Restarting the blink shows the caret at once.
  _blink = 0;
  GetEngine().System<InputSystem>().SetTextFocus(this);
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before the signal goes out, so a handler that calls this method again returns early
  // and onEndEdit is not raised twice.
  _focused = false;
  auto& input = GetEngine().System<InputSystem>();
  // Another field may already hold the focus, and it must keep it.
  if (input.TextFocus() == this) input.SetTextFocus(nullptr);
  Refresh();
  onEndEdit.Emit(_text);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::Type(const std::string& utf8) {
  if (!_focused || _readOnly || !IsInteractable()) return;
  std::string add = Clean(utf8, _characterLimit, CharacterCount(_text));
  if (add.empty()) return;
  _text += add;
  Refresh();
  onValueChanged.Emit(_text);
}

void InputField::Key(InputKey key) {
  if (!_focused) return;
  if (key == InputKey::Backspace && !_text.empty() && !_readOnly) {
    // Steps back over continuation bytes to the lead byte, so a multi-byte character is erased
    // whole.
    size_t i = _text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(_text[i]) >> 6) == 0x2) --i;
    _text.erase(i);
    Refresh();
    onValueChanged.Emit(_text);
  } else if (key == InputKey::Return || key == InputKey::Escape) {
    DeactivateInputField();
  }
}

void InputField::Update() {
  // A press elsewhere took the keyboard away.
  if (_focused && GetEngine().System<InputSystem>().TextFocus() != this) DeactivateInputField();
  if (_focused) {
    float before = _blink;
    _blink += Time().UnscaledDeltaTime();
    // The label is refreshed only when the caret flips: going from 0.49 to 0.51 changes the floor
    // from 0 to 1.
    if (std::floor(before * 2) != std::floor(_blink * 2)) Refresh();
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Refresh() {
  // The caret shows in even halves of _blink, 0 to 0.5 but not 0.5 to 1. It is added to the
  // label's text and not to _text.
  bool caret = _focused && static_cast<int>(std::floor(_blink * 2)) % 2 == 0;
  if (Label* l = _label.Get()) l->SetText(caret ? _text + "|" : _text);
  if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty() && !_focused);
}

}  // namespace kb
