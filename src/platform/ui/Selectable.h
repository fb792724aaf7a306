#pragma once
// Base of the controls a finger presses (buttons, toggles, input fields): whether it is
// interactable (its own flag and every CanvasGroup above it), and its pressed look, a colour tint
// of its target graphic or a small scale-down of its node while held.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/PointerHandler.h"
#include "platform/ui/Graphic.h"

namespace kb {

class Selectable : public Component, public PointerHandler {
 public:
  enum class Transition { None, ColorTint, Scale };

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  // Own flag, active, enabled and no CanvasGroup above says otherwise.
  bool IsInteractable() const;
  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition t) { _transition = t; }
  Graphic* TargetGraphic() const { return _target.Get(); }
  void SetTargetGraphic(Graphic* g) { _target.Reset(g); }
  bool IsPressed() const { return _pressed; }

  kb::Color normalColor = kb::Color::White();
  kb::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  kb::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 0.92f;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void ApplyLook();

 private:
  void SetPressedScale(bool pressed);
  Ref<Graphic> _target;
  Transition _transition = Transition::ColorTint;
  bool _interactable = true;
  bool _pressed = false;
  bool _inside = false;
  bool _scaled = false;
  Vec2 _restScale{1, 1};
};

}  // namespace kb
