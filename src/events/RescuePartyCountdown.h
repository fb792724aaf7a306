#pragma once
// The time left in the rescue party, written every second while shown ("Ends in 96d 4h").
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Label;

class RescuePartyCountdown : public Component {
 public:
  Ref<Label> textCountdown;
  // The event whose end is counted down: the rescue party, or the seasonal event.
  bool seasonal = false;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kb
