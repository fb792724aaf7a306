#pragma once
// The popups of the rewards and events, for the popup controller's list.
#include <vector>

#include "ui/PopupController.h"

namespace kb {

class EventPopups {
 public:
  static std::vector<PopupController::PopupTemplate> Templates();
};

}  // namespace kb
