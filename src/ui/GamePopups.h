#pragma once
// The popups of the game, in the order the popup controller creates them.
#include <vector>

#include "ui/PopupController.h"

namespace kb {

class GamePopups {
 public:
  static std::vector<PopupController::PopupTemplate> Templates();
};

}  // namespace kb
