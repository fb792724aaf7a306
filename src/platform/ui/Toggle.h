#pragma once
// An on/off switch: a click flips it; its graphic (a check mark) is shown while it is on. In a
// ToggleGroup, switching one on switches the others off.
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace kb {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  bool IsOn() const { return _isOn; }
  // Changes the state; onValueChanged is raised when it changed and `notify` is set.
  void SetIsOn(bool on, bool notify = true);
  Node* CheckGraphic() const { return _graphic.Get(); }
  void SetCheckGraphic(Node* node);
  ToggleGroup* Group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);

  Signal<bool> onValueChanged;

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void OnDestroy() override;

 private:
  void ShowState();
  bool _isOn = false;
  Ref<Node> _graphic;
  Ref<ToggleGroup> _group;
};

}  // namespace kb
