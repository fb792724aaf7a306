/*
 * Stores the on/off state; a change updates the check graphic, then the group, and raises the
 * signal last.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Node.h"
#include "platform/ui/ToggleGroup.h"

namespace kb {

void Toggle::SetCheckGraphic(Node* node) {
  _graphic.Reset(node);
  ShowState();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.Get()) old->Remove(this);
  _group.Reset(group);
  if (group) {
    group->Add(this);
    // A toggle that joins while on switches the others off.
    if (_isOn) group->NotifyOn(this);
  }
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == _isOn) return;
  _isOn = on;
  ShowState();
  if (on)
    if (ToggleGroup* g = _group.Get()) g->NotifyOn(this);
  if (notify) onValueChanged.Emit(on);
}

void Toggle::ShowState() {
  if (Node* g = _graphic.Get()) g->SetActive(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  ToggleGroup* g = _group.Get();
  // Only clicks are refused here; SetIsOn(false) from code still works.
  if (_isOn && g && !g->AllowSwitchOff()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = _group.Get()) g->Remove(this);
}

}  // namespace kb
