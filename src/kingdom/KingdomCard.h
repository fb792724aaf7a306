#pragma once
// The card the kingdom and the factory share: the close corner, the coin counter and a framed,
// clipped view where the world or the room is drawn.
#include <string>

#include "platform/core/Math.h"

namespace kb {

class Node;
class Popup;

class KingdomCard {
 public:
  static constexpr Vec2 kSize{1040, 1800};
  static constexpr Vec2 kView{980, 1000};
  static constexpr float kViewY = 150;  // the view's centre on the card

  // Fills the popup's card (made at kSize) and returns the view, a child named `viewName`.
  static Node* Build(Popup* popup, const std::string& viewName);
};

}  // namespace kb
