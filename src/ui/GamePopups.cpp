/*
 * Lists the Create functions of the popups as plain pointers; nothing is built here, since each
 * one needs a parent node and runs only when it is called.
 */
#include "ui/GamePopups.h"

#include "ui/BackToHome.h"
#include "ui/CommunityPopup.h"
#include "ui/DebugPopup.h"
#include "ui/GiftPopup.h"
#include "ui/GiftcodeGiftPopup.h"
#include "ui/GiftcodePopup.h"
#include "ui/HardLevelPopup.h"
#include "ui/LosePopup.h"
#include "ui/RatePopup.h"
#include "ui/RatingPopup.h"
#include "ui/PopupSelectLanguage.h"
#include "ui/SettingPopup.h"
#include "ui/SkinPopup.h"
#include "ui/WinPopup.h"

namespace kb {

std::vector<PopupController::PopupTemplate> GamePopups::Templates() {
  std::vector<PopupController::PopupTemplate> templates = {
      &WinPopup::Create,        &LosePopup::Create,          &HardLevelPopup::Create,      &RatePopup::Create,
      &GiftPopup::Create,       &SkinPopup::Create,          &SkinPrincessPopup::Create,   &SettingPopup::Create,
      &PopupSelectLanguage::Create, &RatingPopup::Create,    &CommunityPopup::Create,      &GiftcodePopup::Create,
      &GiftcodeGiftPopup::Create, &BackToHome::Create};
  // DebugPopup::Create returns null when it is not enabled, so it is listed only when it can
  // deliver a popup. Coming last, it shifts no other entry.
  if (DebugPopup::Enabled()) templates.push_back(&DebugPopup::Create);
  return templates;
}

}  // namespace kb
