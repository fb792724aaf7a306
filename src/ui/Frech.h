#pragma once
// Sits inside a rewarded-ad button and shows, every frame, whether a rewarded ad is ready: while
// none is loaded the `frech` cover dims the button and `CanClick()` is false. The press itself
// still reaches the button's handler, whose request to the ad facade then shows "Ad is not
// available at the moment" and pays nothing, so the player is told why nothing happened.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Button;
class Node;

class Frech : public Component {
 public:
  Ref<Node> frech;  // shown over the button while no rewarded ad is loaded

  bool CanClick() const { return _canClick; }
  // The button found on this object or its nearest parent.
  Button* OwnButton() const;

 protected:
  void Update() override;

 private:
  bool _canClick = false;
};

}  // namespace kb
