#include "ui/GamePopups.h"

#include "ui/GiftPopup.h"
#include "ui/RatePopup.h"
#include "ui/WinPopup.h"

namespace kb {

std::vector<PopupController::PopupTemplate> GamePopups::Templates() {
  return {&WinPopup::Create, &RatePopup::Create, &GiftPopup::Create};
}

}  // namespace kb
