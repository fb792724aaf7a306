#pragma once
// What a popup may ask of the game screen it is shown over. The game screen's controller
// registers itself while it lives; outside the game scene there is none.
#include "platform/core/Object.h"

namespace kb {

class Component;

class GameHost {
 public:
  virtual ~GameHost() = default;
  // Leave the level for the home screen (an interstitial first).
  virtual void OnBackToHome() = 0;

  // The host of the running game scene, or null.
  static GameHost* Current();
  // `host` is the registering component (cleared by itself when it is destroyed).
  static void Register(Component* host);
};

}  // namespace kb
