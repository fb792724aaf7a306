#include "ui/GamePopups.h"

#include "ui/GiftPopup.h"
#include "ui/HardLevelPopup.h"
#include "ui/LosePopup.h"
#include "ui/RatePopup.h"
#include "ui/PopupSelectLanguage.h"
#include "ui/SettingPopup.h"
#include "ui/SkinPopup.h"
#include "ui/WinPopup.h"

namespace kb {

std::vector<PopupController::PopupTemplate> GamePopups::Templates() {
  return {&WinPopup::Create, &LosePopup::Create, &HardLevelPopup::Create, &RatePopup::Create, &GiftPopup::Create,
          &SkinPopup::Create, &SkinPrincessPopup::Create, &SettingPopup::Create, &PopupSelectLanguage::Create};
}

}  // namespace kb
