/*
 * Keeps the pressed and inside state from pointer events and turns it into a tint or scale.
 * ApplyLook runs after each event and again in LateUpdate, so a changed flag or CanvasGroup shows
 * without any event.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Graphic.h"

namespace kb {

void Selectable::Awake() {
  GetEngine().System<InputSystem>();  // something pressable exists: touches must be read
  if (!_target) _target.Reset(GetNode()->GetComponent<Graphic>());
}

// The walk starts at the control's own node; disabled groups are passed over.
bool Selectable::IsInteractable() const {
  if (!_interactable || !IsActiveAndEnabled()) return false;
  for (Node* n = GetNode(); n; n = n->Parent())
    for (CanvasGroup* g : n->GetComponents<CanvasGroup>())
      if (g->Enabled() && !g->Interactable()) return false;
  return true;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  _inside = true;
  ApplyLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  _pressed = false;
  ApplyLook();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  _inside = true;
  ApplyLook();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  _inside = false;
  ApplyLook();
}

// A control switched off while held must not come back pressed, tinted or shrunk.
void Selectable::OnDisable() {
  _pressed = false;
  _inside = false;
  SetPressedScale(false);
  if (Graphic* g = _target.Get(); g && _transition == Transition::ColorTint) g->SetTint(normalColor);
}

void Selectable::LateUpdate() { ApplyLook(); }

void Selectable::SetPressedScale(bool pressed) {
  Node* n = GetNode();
  // ApplyLook repeats this call while held; without the flag the scale would shrink each time,
  // 0.92, then 0.846.
  if (pressed && !_scaled) {
    _restScale = n->LocalScale();
    n->SetLocalScale(_restScale * pressedScale);
    _scaled = true;
  } else if (!pressed && _scaled) {
    n->SetLocalScale(_restScale);
    _scaled = false;
  }
}

void Selectable::ApplyLook() {
  bool interactable = IsInteractable();
  // Sliding off drops the held look but not the press, so sliding back restores it.
  bool held = _pressed && _inside && interactable;
  if (_transition == Transition::Scale) SetPressedScale(held);
  if (Graphic* g = _target.Get()) {
    if (_transition == Transition::ColorTint)
      g->SetTint(!interactable ? disabledColor : held ? pressedColor : normalColor);
    else if (_transition == Transition::Scale)
      g->SetTint(interactable ? normalColor : disabledColor);
  }
}

}  // namespace kb
