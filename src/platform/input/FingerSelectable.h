#pragma once
// Something a finger picks up: a finger going down over this node (or a child without a
// selectable of its own) selects it, and lifting that finger deselects it. Selected tells who
// picked it up (null when selected from code), Deselected fires when the last finger lets go.
// While touch input is switched off nothing is selected.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace kb {

struct Finger;

class FingerSelectable : public Component {
 public:
  bool IsSelected() const { return _selected; }
  const std::vector<int>& SelectingFingers() const { return _fingers; }
  bool IsSelectedBy(int finger) const;
  bool DeselectOnUp() const { return _deselectOnUp; }
  void SetDeselectOnUp(bool on) { _deselectOnUp = on; }

  // Selects by a finger (the input system does this on a touch down over the node).
  void SelectFinger(int finger);
  // Selects without a finger.
  void Select();
  void RemoveFinger(int finger);
  void Deselect();

  Signal<const Finger*> Selected;
  Signal<> Deselected;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::vector<int> _fingers;
  bool _selected = false;
  bool _deselectOnUp = true;
};

}  // namespace kb
