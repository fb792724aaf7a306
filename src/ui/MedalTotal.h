#pragma once
// Shows the player's gold medals of the rescue party and keeps them up to date.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class Label;

class MedalTotal : public Component {
 public:
  Ref<Label> textMedalTotal;

  void Refresh();
  // The medal counter's button: the rescue party is no longer new to the player.
  void ShowRescuePartyPopup();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  SignalHandle _handle = 0;
};

}  // namespace kb
