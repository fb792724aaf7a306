#pragma once
// A one-line text field. A click gives it the keyboard (SDL text input); typed text is appended
// up to CharacterLimit() characters (0: no limit), Backspace removes the last character, Return
// or a press elsewhere ends the edit. Invalid UTF-8 and control characters are dropped.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/input/InputKey.h"
#include "platform/ui/Selectable.h"

namespace kb {

class Graphic;
class Label;

class InputField : public Selectable {
 public:
  const std::string& Text() const { return _text; }
  // Replaces the text (cut to the limit); onValueChanged is raised when it changed.
  void SetText(const std::string& text);
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  bool ReadOnly() const { return _readOnly; }
  void SetReadOnly(bool on) { _readOnly = on; }
  Label* TextComponent() const { return _label.Get(); }
  void SetTextComponent(Label* label);
  Graphic* Placeholder() const { return _placeholder.Get(); }
  void SetPlaceholder(Graphic* g);

  bool IsFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  void OnPointerClick(const PointerEventData& e) override;

  // Number of characters (code points) of a UTF-8 text.
  static int CharacterCount(const std::string& utf8);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Type(const std::string& utf8);
  void Key(InputKey key);
  void Refresh();
  std::string _text;
  int _characterLimit = 0;
  bool _readOnly = false;
  bool _focused = false;
  float _blink = 0;
  Ref<Label> _label;
  Ref<Graphic> _placeholder;
  SignalHandle _textHandle = 0, _keyHandle = 0;
};

}  // namespace kb
