#pragma once
// A developer's shortcut to a state worth looking at: type coins, a level counter or seasonal
// tokens and store them. It exists only in builds configured with KB_DEBUG_POPUP or in a run
// started with --debug; players never see it.
#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class InputField;

class DebugPopup : public Popup {
 public:
  Ref<InputField> LevelInput, CoinInput, TurkeyInput;

  static bool Enabled();
  static Popup* Create(Node* parent);

  void OnClickOK();
};

}  // namespace kb
