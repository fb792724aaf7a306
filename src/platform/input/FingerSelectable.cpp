/*
 * Tracks which fingers hold a component and signals when that changes. InputSystem calls
 * SelectFinger on a down, RemoveFinger on an up and Deselect when touch is switched off.
 */
#include "platform/input/FingerSelectable.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace kb {

void FingerSelectable::Awake() { GetEngine().System<InputSystem>().Register(this); }

void FingerSelectable::OnDestroy() {
  // InputSystem keeps plain pointers, so the entry must go before this object does.
  if (auto* input = GetEngine().FindSystem<InputSystem>()) input->Unregister(this);
}

void FingerSelectable::OnDisable() { Deselect(); }

bool FingerSelectable::IsSelectedBy(int finger) const {
  return std::find(_fingers.begin(), _fingers.end(), finger) != _fingers.end();
}

void FingerSelectable::SelectFinger(int finger) {
  auto& input = GetEngine().System<InputSystem>();
  if (!input.TouchEnabled() || IsSelectedBy(finger)) return;
  _fingers.push_back(finger);
  _selected = true;
  // Emitted for each further finger too, after the state is updated.
  Selected.Emit(input.FindFinger(finger));
}

void FingerSelectable::Select() {
  if (_selected) return;
  _selected = true;
  Selected.Emit(nullptr);
}

void FingerSelectable::RemoveFinger(int finger) {
  auto it = std::find(_fingers.begin(), _fingers.end(), finger);
  // A selection made by Select() has no finger, so lifting one does not end it.
  if (it == _fingers.end()) return;
  _fingers.erase(it);
  if (_fingers.empty()) Deselect();
}

void FingerSelectable::Deselect() {
  _fingers.clear();
  if (!_selected) return;
  _selected = false;
  Deselected.Emit();
}

}  // namespace kb
