#pragma once
// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool on) { _allowSwitchOff = on; }
  std::vector<Toggle*> Toggles() const;
  Toggle* ActiveToggle() const;

 private:
  // Toggles join, leave and report being switched on.
  friend class Toggle;
  void Add(Toggle* t);
  void Remove(Toggle* t);
  void NotifyOn(Toggle* t);

  std::vector<Ref<Toggle>> _toggles;
  bool _allowSwitchOff = false;
};

}  // namespace kb
