#include "ui/ButtonCustom.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "services/SoundController.h"

namespace kb {

void ButtonCustom::Awake() {
  Button::Awake();
  // The size is the press feedback; the tint only greys a button that cannot be used.
  SetTransition(Transition::ColorTint);
  pressedColor = normalColor;
}

void ButtonCustom::Start() { oldScale = GetNode()->LocalScale(); }

void ButtonCustom::OnPointerDown(const PointerEventData& e) {
  Button::OnPointerDown(e);
  if (!canClick || !IsInteractable()) return;
  Node* n = GetNode();
  if (!_shrunk) oldScale = n->LocalScale();
  _shrunk = true;
  const float x = std::abs(oldScale.x) * kPressedScale;
  Tweens::ScaleX(n, n->LocalScale().x < 0 ? -x : x, kPressSeconds).SetEase(Ease::OutQuint).SetTarget(this);
  Tweens::ScaleY(n, oldScale.y * kPressedScale, kPressSeconds).SetEase(Ease::OutQuint).SetTarget(this);
}

void ButtonCustom::OnPointerUp(const PointerEventData& e) {
  Button::OnPointerUp(e);
  if (!canClick || !_shrunk) return;
  RestoreScale();
  // A press that became a drag (a scrolled list) is not a click either.
  if (!isMoveEnter || e.dragging || !IsInteractable()) return;
  onClick.Emit();
  SoundController::Play(SoundType::ButtonClick);
}

void ButtonCustom::OnPointerEnter(const PointerEventData& e) {
  Button::OnPointerEnter(e);
  isMoveEnter = true;
}

void ButtonCustom::OnPointerExit(const PointerEventData& e) {
  Button::OnPointerExit(e);
  isMoveEnter = false;
}

void ButtonCustom::OnDisable() {
  Button::OnDisable();
  isMoveEnter = false;
  if (_shrunk) RestoreScale();
}

void ButtonCustom::RestoreScale() {
  Tweens::Kill(this);
  GetNode()->SetLocalScale(oldScale);
  _shrunk = false;
}

}  // namespace kb
