#pragma once
// The token counter of the game screen: shown while the seasonal event runs, it counts the tokens
// of the level being played along with those already won, and opens the event's popup.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class Label;

class TGTurkeyTotal : public Component {
 public:
  Ref<Label> textTurkeyTotal;
  Ref<Node> Target;  // where the tokens fly

  void UpdateTurkeyText();
  void ShowTGPopup();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  SignalHandle _text = 0, _total = 0;
};

}  // namespace kb
