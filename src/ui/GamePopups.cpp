#include "ui/GamePopups.h"

namespace kb {

std::vector<PopupController::PopupTemplate> GamePopups::Templates() { return {}; }

}  // namespace kb
