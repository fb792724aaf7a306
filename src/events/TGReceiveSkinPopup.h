#pragma once
// The seasonal leaderboard's prize, shown from the debugging tools only (there is no leaderboard):
// it tells the player what the top 100 would win.
#include "ui/Popup.h"

namespace kb {

class TGReceiveSkinPopup : public Popup {
 public:
  static Popup* Create(Node* parent);
};

}  // namespace kb
