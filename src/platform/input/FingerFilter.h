#pragma once
// Which fingers a gesture listens to: all fingers on the screen, or only those added by hand;
// optionally only the fingers that selected a given FingerSelectable, and optionally not those
// that went down over the interface. ScreenDelta() combines their movement since the last frame.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class FingerSelectable;
class InputSystem;
struct Finger;

class FingerFilter {
 public:
  enum class Mode { AllFingers, ManuallyAddedFingers };

  explicit FingerFilter(bool ignoreStartedOverGui = false, Mode mode = Mode::AllFingers)
      : _mode(mode), _ignoreStartedOverGui(ignoreStartedOverGui) {}

  Mode GetMode() const { return _mode; }
  void SetMode(Mode m) { _mode = m; }
  bool IgnoreStartedOverGui() const { return _ignoreStartedOverGui; }
  void SetIgnoreStartedOverGui(bool on) { _ignoreStartedOverGui = on; }
  // Restricts the filter to the fingers that selected `s`; null lifts the restriction. A
  // selectable that was destroyed lets no finger through.
  void SetRequiredSelectable(FingerSelectable* s);
  FingerSelectable* RequiredSelectable() const { return _selectable.Get(); }

  void AddFinger(int finger);
  void RemoveFinger(int finger);
  void RemoveAllFingers() { _manual.clear(); }

  // The fingers on the screen that pass; none while touch input is off.
  std::vector<const Finger*> UpdateAndGetFingers(const InputSystem& input) const;
  // Average screen movement of the fingers since the last frame (zero for none).
  static Vec2 ScreenDelta(const std::vector<const Finger*>& fingers);

 private:
  Mode _mode;
  bool _ignoreStartedOverGui;
  bool _hasSelectable = false;
  Ref<FingerSelectable> _selectable;
  std::vector<int> _manual;
};

}  // namespace kb
