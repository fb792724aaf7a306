#include "ui/GamePopups.h"

#include "ui/GiftPopup.h"
#include "ui/HardLevelPopup.h"
#include "ui/LosePopup.h"
#include "ui/RatePopup.h"
#include "ui/WinPopup.h"

namespace kb {

std::vector<PopupController::PopupTemplate> GamePopups::Templates() {
  return {&WinPopup::Create, &LosePopup::Create, &HardLevelPopup::Create, &RatePopup::Create, &GiftPopup::Create};
}

}  // namespace kb
